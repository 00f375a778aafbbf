#pragma once

// The option controls the card tests tick, each with the caption the main window shows for it, so that
// the cards can be read as the sheet prints them. The window's own tables are not needed for this: the
// cards take whatever caption was gathered, and the window's captions on the cards are held by the window
// tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/option_ticks.h"

namespace chargen::cards {

struct CaptionedOption {
    std::string_view name;
    int index;
    std::string_view caption;
};

// clang-format off
inline constexpr CaptionedOption kCaptions[] = {
    {"comp1", -1, "Can Interface Directly"},
    {"flightcarry1", -1, "Speed 2 when carrying someone"},
    {"flightfit1", -1, "Fits with Main Power"},
    {"flightman1", -1, "Limited Maneuverability"},
    {"filghtmax1", -1, "Maximum speed is 5"},
    {"forceelement1", -1, "Aditional Element"},
    {"healmed1", -1, "Medical"},
    {"healmutant1", -1, "Mutant or Magical"},
    {"masterelementabsorb1", -1, "Absorb Same Element Attacks"},
    {"masterelementclose1", -1, "Combine with Close/Ranged Combat"},
    {"masterelementregen1", -1, "Regenerate when in element"},
    {"masterelemntfield1", -1, "Force Field while using Element"},
    {"masterelemtaccumulate1", -1, "Accumulate Energy"},
    {"masterelemtcreate1", -1, "Create/Manipulate Element"},
    {"masterelemtforce", -1, "Elemental Force Blast"},
    {"masterelemtimune1", -1, "Imunity to Element"},
    {"masterelemttransform1", -1, "Transform into element"},
    {"Bone1", -1, "+1 Weapons"},
    {"Bone2", -1, "+2 Weapons"},
    {"Bone3", -1, "+3 Weapons"},
    {"clawretract", -1, "Retractable"},
    {"optreg", -1, "Regular"},
    {"optadvanced", -1, "Advanced"},
    {"InvulnerabilityPhysical", -1, "Physical Invulnerability"},
    {"InvulnerabilityMental", -1, "Mental Invulnerability"},
    {"InvulnerabilityMagical", -1, "Magical Invulnerability"},
    {"InvulnerabilityEnergy", -1, "Energy Invulnerability"},
    {"PrescienceLimited", -1, "Limited Prescience"},
    {"ReconstituteNext", -1, "Reconstitute by next Panel"},
    {"ToughAP", -1, "Nullifies Armor Pennetration"},
    {"Tough2x", -1, "No 2x Dammage"},
    {"VisAura", -1, "See Auras"},
    {"VisGas", -1, "Invisible Gasses"},
    {"VisInfra", -1, "Infrared Light"},
    {"VisUV", -1, "Ultraiolet"},
    {"VisWater", -1, "Underwater"},
    {"VisWave", -1, "Microwave Energy"},
    {"VisX", -1, "X-Ray Vision"},
    {"Vistele", -1, "Telescopic"},
};
// clang-format on

// The named controls ticked with their captions; a name not listed above fails the test that asks for it.
inline OptionTicks ticksOf(const std::vector<std::string>& names) {
    OptionTicks ticks;
    for (const auto& name : names) {
        bool found = false;
        for (const auto& option : kCaptions) {
            if (option.name == name) {
                ticks.tick({option.name, option.index}, std::string(option.caption));
                found = true;
            }
        }
        EXPECT_TRUE(found) << name << " has no caption in the card tests";
    }
    return ticks;
}

// Every control listed above ticked.
inline OptionTicks everyListedOptionTicked() {
    OptionTicks ticks;
    for (const auto& option : kCaptions) {
        ticks.tick({option.name, option.index}, std::string(option.caption));
    }
    return ticks;
}

}  // namespace chargen::cards
