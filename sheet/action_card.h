#pragma once

// The action card: the header, the cost line and the extra lines of each action. The card written when
// an action is accepted and the cards rebuilt for the second page of the sheet share these pieces.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/action_rules.h"
#include "core/character.h"
#include "core/character_state.h"

namespace chargen {

inline constexpr std::string_view kLineBreak = "\r\n";

// The header line: the name, seven spaces, the level text and a line break. An empty level gives the
// form used for "Steal Superpower", which has no level.
std::string formatCardHeader(std::string_view name, std::string_view level);

// A further line of a card: a line break, then the text (no line break after it).
void appendCardLine(std::string& card, std::string_view line);

// What the extra lines are read from: the character's options as they are now, the range of the latest
// pricing, the "Animal Senses" modifiers, and the name box.
struct ActionCardInputs {
    const OptionTicks& ticks;
    std::int16_t range = 0;
    int animalSenses = 0;
    std::string_view nameBox;
};

// The "Animal Senses" modifiers among the slots.
int animalSensesCount(const CharacterState& state);

// The inputs as the record holds them now; they view the record and live no longer than it.
ActionCardInputs actionCardInputs(const Character& character);

// Which card: the one written on acceptance, or the one rebuilt for the sheet's second page, on which
// three actions carry "Agility or Strength Bonus" first.
enum class CardPage { Accepted, SheetPage2 };

// Carries out the row of extra lines of the action named on the card, with the level text for the one
// row that writes a header; two rows replace the whole card first.
void applyActionCardExtras(ActionCard& card, std::string_view name, std::string_view level,
                           const ActionCardInputs& in, CardPage page);

// The card of a slot just accepted, with the level as typed: header, cost line, the action's extra lines,
// then the advantages and disadvantages the slot holds.
ActionCard acceptedActionCard(const ActionSlot& slot, std::string_view levelText, const ActionCardInputs& in);

// The card the sheet's second page makes of a slot: a header of the stored level, or for a level of 0
// the slot's card as it stands, then the extra lines as the options are now.
ActionCard sheetPage2ActionCard(const ActionSlot& slot, const ActionCardInputs& in);

// The card as the label shows it: the opening text, then a line break and each line.
std::string actionCardText(const ActionCard& card);

}  // namespace chargen
