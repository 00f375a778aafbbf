/*
 * Joins a challenge card from the pieces of its table row, in the row's order, filling in the
 * value and name kept in the slot.
 */
#include "sheet/challenge_card.h"

namespace chargen {

std::string challengeCardText(const ChallengeRow& row, std::string_view value, std::string_view name) {
    std::string card;
    for (const auto& piece : row.card) {
        switch (piece.kind) {
            case CardPiece::Kind::Text:
                card += piece.text;
                break;
            case CardPiece::Kind::Value:
                card += value;
                break;
            case CardPiece::Kind::Name:
                card += name;
                break;
        }
    }
    return card;
}

std::string challengeCard(const ChallengeSlot& slot) {
    // A challenge that has no row in the table gives an empty card.
    const auto* row = findChallenge(slot.cardChallenge);
    return row == nullptr ? std::string() : challengeCardText(*row, slot.cardValue, slot.cardName);
}

}  // namespace chargen
