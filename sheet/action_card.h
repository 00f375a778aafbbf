#pragma once

// The action card: the header, the cost line and the extra lines of each action. The card written when
// an action is accepted and the cards rebuilt for the second page of the sheet share these pieces.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/action_rules.h"

namespace chargen {

inline constexpr std::string_view kLineBreak = "\r\n";

// The header line: the name, seven spaces, the level text and a line break. An empty level gives the
// form used for "Steal Superpower", which has no level.
std::string formatCardHeader(std::string_view name, std::string_view level);

// A further line of a card: a line break, then the text (no line break after it).
void appendCardLine(std::string& card, std::string_view line);

// What the extra lines are read from: the option controls as they are now, the range of the latest
// pricing, the "Animal Senses" modifiers, and the name box.
struct ActionCardInputs {
    std::string_view name;   // the action
    std::string_view level;  // the level text of the header
    const OptionTicks& ticks;
    std::int16_t range = 0;
    int animalSenses = 0;
    std::string_view nameBox;
};

// Which card: the one written on acceptance, or the one rebuilt for the sheet's second page, on which
// three actions carry "Agility or Strength Bonus" first.
enum class CardPage { Accepted, SheetPage2 };

// Carries out the action's row of extra lines on the card; two rows replace the whole card first.
void applyActionCardExtras(std::string& card, const ActionCardInputs& in, CardPage page);

}  // namespace chargen
