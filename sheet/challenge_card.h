#pragma once

#include <string>
#include <string_view>

#include "core/challenge_table.h"
#include "core/character_state.h"

namespace chargen {

// The card of a challenge: its pieces joined, with the value list's text for V and the name box's text
// for T, both exactly as they stand.
std::string challengeCardText(const ChallengeRow& row, std::string_view value, std::string_view name);

// The card a challenge slot shows: the one last accepted into it, empty when none was.
std::string challengeCard(const ChallengeSlot& slot);

}  // namespace chargen
