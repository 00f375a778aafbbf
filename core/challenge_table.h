#pragma once

// The twenty challenges: what each asks for (a value list and a name), the text of its card, and the
// stones it is worth. Challenges are worth stones on their cards but never count in the total.

#include <optional>
#include <string_view>
#include <vector>

namespace chargen {

// A piece of a card text: a fixed text, the value picked (V) or the name typed (T).
struct CardPiece {
    enum class Kind { Text, Value, Name };
    Kind kind = Kind::Text;
    std::string_view text;  // for Kind::Text
};

struct ChallengeRow {
    std::string_view challenge;   // the list item, letter for letter
    std::string_view valueList;   // the value list shown, e.g. "cmb15"; empty: a fixed value
    std::string_view namePrompt;  // the text put into the name box when shown; empty: no name box
    std::vector<CardPiece> card;  // joined with no separator
    int fixedStones = 0;          // the stones when there is no value list
};

const std::vector<ChallengeRow>& challengeCards();

// The row of a challenge's exact text, if any.
const ChallengeRow* findChallenge(std::string_view challenge);

}  // namespace chargen
