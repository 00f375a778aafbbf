#pragma once

// The character sheet: the first page (identity, abilities, challenges and modifiers as plain text), the
// action cards of the second, and the total line, each worked out from the character record alone.

#include <string>
#include <string_view>

#include "core/character.h"
#include "core/character_state.h"

namespace chargen {

struct SheetPage1 {
    std::string text;
    // Slots holding "Healing Factor" while neither type is selected: each gets a message and no lines.
    int healingFactorsWithoutType = 0;
};

// The modifier lines read the options as they are now, which every slot shares.
SheetPage1 buildSheetPage1(const Character& character);

// The nine action cards of the second page, slot by slot (see sheetPage2ActionCard).
SlotArray<ActionCard, kActionSlots> sheetPage2Cards(const Character& character);

// The total as the line at the bottom of the window shows it.
std::string totalLine(const CharacterState& state);

}  // namespace chargen
