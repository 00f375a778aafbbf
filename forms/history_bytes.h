#pragma once

// About how many bytes the values the undo history keeps take, to hold the history within its bytes. A
// count, not a measure: a text's own characters once it is too long to sit inside the string, and the
// size of each value.

#include <cstddef>
#include <string>
#include <vector>

#include "core/character.h"
#include "forms/history.h"

namespace chargen {

std::size_t bytesOf(const std::string& text);
std::size_t bytesOf(const std::vector<std::string>& lines);
std::size_t bytesOf(const ActionSlot& slot);
std::size_t bytesOf(const ModifierSlot& slot);
std::size_t bytesOf(const ChallengeSlot& slot);
std::size_t bytesOf(const Character& character);
std::size_t bytesOf(const Document& document);

}  // namespace chargen
