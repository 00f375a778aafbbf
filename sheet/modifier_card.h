#pragma once

// The modifier card: the name and level, the cost line, and the lines of the options the modifier was
// bought with.

#include <string>
#include <string_view>

#include "core/character_state.h"
#include "core/option_ticks.h"

namespace chargen {

// What the option lines are read from: the modifier panels' options as they are now, and the record for
// the slots some modifiers look at (the "Animal Senses" modifiers, the "Streching" actions, the action
// limited prescience was asked for).
struct ModifierCardInputs {
    const OptionTicks& ticks;
    const CharacterState& state;
};

// The card of a slot just accepted, with the level as typed (no level on the card when it is empty).
ModifierCard acceptedModifierCard(const ModifierSlot& slot, std::string_view levelText,
                                  const ModifierCardInputs& in);

// The card as the box shows it: the opening text, then a line break and each line. A free slot's empty
// card shows nothing.
std::string modifierCardText(const ModifierCard& card);

}  // namespace chargen
