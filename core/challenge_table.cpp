/*
 * Holds the fixed table of challenges and finds a row by its exact text. Each row's card is a list
 * of pieces, fixed texts mixed with markers for the picked value and the typed name, to be joined
 * in order. The table is built on first use and not changed afterwards, so pointers to its rows
 * stay valid.
 */
#include "core/challenge_table.h"

#include <algorithm>

namespace chargen {

namespace {

// Keeps a view and copies nothing, so it must be given text that lives as long as the table, such
// as a string literal.
CardPiece text(std::string_view t) {
    return {CardPiece::Kind::Text, t};
}
// Markers that carry no text of their own; the picked value or typed name takes their place when a
// card is put together.
const CardPiece V{CardPiece::Kind::Value, {}};
const CardPiece T{CardPiece::Kind::Name, {}};

}  // namespace

// The capital or small "S" of "Stones" differs from row to row, and "Deadly Enemy  of" has two spaces:
// the cards are written exactly so.
const std::vector<ChallengeRow>& challengeCards() {
    // "Deadly Enemy" with the name X and the value 3 reads "Deadly Enemy  of X for 3 Stones". Rows
    // without a value list state their stones twice, in the card text and in the last number, and
    // the two must agree.
    static const std::vector<ChallengeRow> rows = {
        // clang-format off
        {"Non-Human Appearence", "cmb24", "", {text("Non Human looking level "), V}},
        {"Minor Disability", "cmb13", "", {text("Minor disability for "), V, text(" Stones")}},
        {"Special Vulnerabilities", "cmb15", "Name vulnerability", {text("Vulnerability to "), T, text(" at "), V, text(" stones")}},
        {"Losing a sense", "cmb45", "", {text("Lost a sense for "), V, text(" Stones")}},
        {"Restricted movement", "cmb45", "", {text("Restricted movement at "), V, text(" Stones")}},
        {"Psychological", "cmb13", "", {text("Psychological problem for "), V, text(" Stones")}},
        {"Can't or won't ride/drive cars", "", "", {text("Can't be in cars for 2 stones")}, 2},
        {"Won't go to certain place", "", "Name Place", {text("Won't Go to "), T, text(" 2 stones")}, 2},
        {"Won't Break the law", "", "", {text("Won't Break the law for 2 stones")}, 2},
        {"Power dangerous to self", "cmb13", "", {text("Power dangerous to self for "), V, text(" stones")}},
        {"Major psychological restriction", "cmb35", "", {text("Major Psychological problem for "), V, text(" Stones")}},
        {"Power is painful to use ", "", "", {text("Power is painful to use at 1 stone")}, 1},
        {"Chronic disease of condition", "cmb13", "", {text("Chronic disease of "), V, text(" Stones")}},
        {"Character need attachment to live", "cmb15", "", {text("Needs attachment tto live at "), V, text(" Stones")}},
        {"Compulsion to stick up for underdog", "cmb15", "", {text("Sticks up for the underdog at "), V, text(" Stones")}},
        {"Haunted past", "cmb13", "", {text("Haunted past of "), V, text(" Stones")}},
        {"Deadly Enemy", "cmb15", "Enemy's name", {text("Deadly Enemy  of "), T, text(" for "), V, text(" Stones")}},
        {"Conflicting intrests", "cmb15", "Name the intrests here", {text("Conflicting intrest of "), V, text(" Stones, between "), T}},
        {"Legacy Virus", "", "", {text("Legacy Virus for 10 stones")}, 10},
        {"Techno-Organic Virus", "", "", {text("Techno-Organic Virus for 10 stones")}, 10},
        // clang-format on
    };
    return rows;
}

// The match is exact, so the space that ends "Power is painful to use " is part of its key.
// Returns nullptr when no row matches.
const ChallengeRow* findChallenge(std::string_view challenge) {
    const auto& rows = challengeCards();
    const auto row = std::ranges::find(rows, challenge, &ChallengeRow::challenge);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace chargen
