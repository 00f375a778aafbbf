#pragma once

// The first page of the character sheet: identity, abilities, challenges and modifiers as plain text,
// built afresh from what the window holds now.

#include <string>
#include <string_view>

#include "core/ability_prices.h"
#include "core/action_rules.h"
#include "core/character_state.h"

namespace chargen {

struct SheetPage1Inputs {
    std::string_view name, realName, feet, inches, weight, eyes, hair, species, team;
    AbilityLevels abilities;                // the five level texts as they stand, and the two option ticks
    const CharacterState* state = nullptr;  // challenge and modifier slots, the prescience action
    // The modifier option controls as they are now, shared by every slot.
    const OptionTicks& ticks;
};

struct SheetPage1 {
    std::string text;
    // Slots holding "Healing Factor" while neither type is selected: each gets a message and no lines.
    int healingFactorsWithoutType = 0;
};

SheetPage1 buildSheetPage1(const SheetPage1Inputs& in);

}  // namespace chargen
