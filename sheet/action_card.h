#pragma once

// The pieces every action card is built from, shared by the card written on acceptance and the cards
// rebuilt for the character sheet.

#include <string>
#include <string_view>

namespace chargen {

inline constexpr std::string_view kLineBreak = "\r\n";

// The header line: the name, seven spaces, the level text and a line break. An empty level gives the
// form used for "Steal Superpower", which has no level.
std::string formatCardHeader(std::string_view name, std::string_view level);

// A further line of a card: a line break, then the text (no line break after it).
void appendCardLine(std::string& card, std::string_view line);

}  // namespace chargen
