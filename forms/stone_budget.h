#pragma once

// Edit > Stone Budget...: the table's limit on the total, asked in white stones and kept in red stones,
// and the label beside the total line that says how much of it is left.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/character.h"
#include "forms/platform.h"

namespace chargen {

// The answer as a budget in red stones: digits with blanks around them, from 0 (no budget) to the most a
// budget holds; the empty answer is 0 too. nullopt for anything else, signs, fractions and exponents
// included, so no answer that reads as a number elsewhere in the window slips through here.
std::optional<std::int16_t> budgetOfAnswer(std::string_view answer);

// Asks for the budget and sets it; a refused answer says why and, like Cancel, changes nothing.
void askStoneBudget(Platform& platform, CharacterState& state);

// lblbudget's caption for a character with a budget: the budget alone while the total line is empty,
// otherwise what is left of it or how far the total is past it.
std::string budgetLine(const Character& character);

}  // namespace chargen
