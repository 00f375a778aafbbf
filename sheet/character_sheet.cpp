#include "sheet/character_sheet.h"

#include "core/modifier_rules.h"
#include "core/number_text.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"

namespace chargen {

namespace {

// A text without a whole number counts as 0 on the sheet.
std::int64_t numberIn(std::string_view text) {
    return readWholeNumber(text).value_or(0);
}

std::string repeat(int count, std::string_view text) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// The option lines of one modifier slot, each a line break followed by its text.
void appendModifierOptions(std::string& sheet, const std::string& name, const SheetPage1Inputs& in,
                           int& healingWithoutType) {
    auto line = [&sheet](std::string_view text) { appendCardLine(sheet, text); };
    auto captionIfSet = [&](std::string_view control) {
        if (in.ticks.isSet({control})) {
            line(in.ticks.caption({control}));
        }
    };
    if (name == "Bone Weapons") {
        for (const auto* option : {"Bone1", "Bone2", "Bone3"}) {
            if (in.ticks.isSet({option})) {
                line(in.ticks.caption({option}));
                break;
            }
        }
    } else if (name == "Claws") {
        captionIfSet("clawretract");
    } else if (name == kHealingFactor) {
        if (in.ticks.isSet({"optreg"})) {
            line("Regular");
            line("Heal one white stone per hour and regenerate");
            line("3 red stones per 2 white per pannel");
        } else if (in.ticks.isSet({"optadvanced"})) {
            line("Advanced");
            line("Heal one white stone every ");
            line("2 pannels and regenerate 3 red ");
            line("stones per 2 white per pannel");
        } else {
            ++healingWithoutType;
        }
    } else if (name == "Invulnerability") {
        for (const auto* kind : {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical",
                                 "InvulnerabilityEnergy"}) {
            captionIfSet(kind);
        }
    } else if (name == "Prescience") {
        const int action = in.state->prescienceActionSlot;
        if (in.ticks.isSet({"PrescienceLimited"}) && action >= 1 && action <= kActionSlots) {
            line("Limited Prescience");
            line("For use with " + in.state->actions(action).name);
        }
    } else if (name == "Reconstitute Self") {
        captionIfSet("ReconstituteNext");
    } else if (name == "Vision, Enhanced") {
        for (const auto vision : visionReadingOrder()) {
            captionIfSet(vision);
        }
    }
}

}  // namespace

SheetPage1 buildSheetPage1(const SheetPage1Inputs& in) {
    const std::string br(kLineBreak);
    const CharacterState& s = *in.state;
    SheetPage1 page;
    std::string& t = page.text;

    t = std::string(10, ' ');
    t += in.name;
    t += repeat(3, br);
    t += in.realName;
    t += br + "Height: " + std::string(in.feet) + "' " + std::string(in.inches);
    t += br + "Weight: " + std::string(in.weight);
    t += br + "Eye Color: " + std::string(in.eyes);
    t += br + "Hair Color: " + std::string(in.hair);
    t += br + "Species: " + std::string(in.species) + repeat(2, br);

    t += "         Abilities" + repeat(2, br);
    t += "Intellegence: " + std::string(in.abilities.intelligence) + br;
    t += "       Strength: " + std::string(in.abilities.strength) + br;
    t += "           Agility: " + std::string(in.abilities.agility) + br;
    t += "          Speed: " + std::string(in.abilities.speed);
    if (in.abilities.speedForOrder) {
        t += "*";
    }
    t += br + "      Durability: " + std::string(in.abilities.durability) + repeat(2, br);
    t += std::string(13, ' ') + std::string(in.abilities.durability) + "/";
    if (in.abilities.specialIntelligence) {
        t += std::to_string(2 * numberIn(in.abilities.intelligence)) + " [i]";
    } else {
        t += std::to_string(3 * numberIn(in.abilities.durability));
    }

    t += repeat(4, br) + "Challenges" + repeat(2, br);
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        if (!s.challenges(slot).isFree()) {
            t += challengeCard(s.challenges(slot)) + br;
        }
    }

    t += repeat(4, br) + "Modifiers" + repeat(2, br);
    if (in.species == "Mutant") {
        t += "Mutant" + br;
    }
    if (!in.team.empty()) {
        t += "Team affiliation: " + std::string(in.team) + br;
    }
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        const auto& name = s.modifiers(slot).name;
        t += name;
        if (s.modifiers(slot).level != 0) {
            t += " [" + std::to_string(s.modifiers(slot).level) + "]";
        }
        appendModifierOptions(t, name, in, page.healingFactorsWithoutType);
        t += repeat(2, br);
    }
    return page;
}

}  // namespace chargen
