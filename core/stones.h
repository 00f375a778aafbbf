#pragma once

// The three ways the program writes an amount of red stones. Three red stones make one white stone; the
// texts never use a singular ("1 red stones"), and the card form really does say "sones" for whole amounts.

#include <cstdint>
#include <string>

namespace chargen {

// For lblCost: "1 white stones and 2 red stones", or "3 white stones".
std::string formatStones(std::int16_t redStones);

// For the five ability cost labels: "76 red stones" (not split), or "25 white stones".
std::string formatAbilityStones(std::int16_t redStones);

// For the total and the cost line of cards: "3 white stones 1 red stones", or "100 white sones".
std::string formatCardStones(std::int16_t redStones);

}  // namespace chargen
