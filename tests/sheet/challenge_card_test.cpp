/*
 * Checks the one-line cards of challenges and how they appear on the first sheet page. One test
 * feeds slots straight to challengeCard, one walks the whole challenge table against a list of
 * expected inputs and texts, and one builds a page and cuts out the part between two titles. A
 * slot keeps the picked challenge apart from the challenge, value and name it was accepted with,
 * and the tests set these differently to show which of them reaches the text.
 */
#include "sheet/challenge_card.h"

#include <gtest/gtest.h>

#include <iterator>

#include "core/option_ticks.h"
#include "sheet/character_sheet.h"

namespace chargen {
namespace {

// The card comes from what the slot was last accepted with, not from the challenge picked since.
TEST(ChallengeCard, IsWrittenFromWhatTheSlotWasAcceptedWith) {
    struct Case {
        ChallengeSlot slot;
        const char* card;
    };
    // Value and name are copied in as typed: " 4" leaves two spaces after "at", and an empty place
    // name leaves two spaces before the 2. A name given to a challenge without a name box is
    // dropped. The lookup is exact, so "psychological" in lower case finds no challenge and gives
    // an empty card.
    const Case cases[] = {
        {{}, ""},
        {{.text = "Psychological"}, ""},
        {{.text = "Psychological", .cardChallenge = "Psychological", .cardValue = "2"},
         "Psychological problem for 2 Stones"},
        {{.text = "Losing a sense", .cardChallenge = "Psychological", .cardValue = "3"},
         "Psychological problem for 3 Stones"},
        {{.text = "Special Vulnerabilities",
          .cardChallenge = "Special Vulnerabilities",
          .cardValue = " 4",
          .cardName = "Kryptic"},
         "Vulnerability to Kryptic at  4 stones"},
        {{.text = "Won't go to certain place", .cardChallenge = "Won't go to certain place", .cardName = ""},
         "Won't Go to  2 stones"},
        {{.text = "Won't Break the law", .cardChallenge = "Won't Break the law", .cardName = "ignored"},
         "Won't Break the law for 2 stones"},
        {{.text = "psychological", .cardChallenge = "psychological", .cardValue = "2"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(challengeCard(c.slot), c.card) << c.slot.text;
    }
}

// Each challenge of the list, in its order: the value list and name box it asks for, and the card it
// gives for a value and a name; a challenge without a value list is worth its fixed stones, and one without
// a name box leaves whatever the box holds off its card.
TEST(ChallengeCard, EveryChallengeAsksForItsInputsAndWritesItsCard) {
    // The name "stray" stands in the rows without a name box, so a card that wrongly used it would
    // show. Texts are compared character by character, including the space that ends "Power is
    // painful to use ".
    struct Case {
        const char* challenge;
        const char* valueList;   // "" for a fixed value
        const char* namePrompt;  // "" for no name box
        const char* value;
        const char* name;
        const char* card;
        int fixedStones;
    };
    // clang-format off
    const Case cases[] = {
        {"Non-Human Appearence", "cmb24", "", "3", "stray", "Non Human looking level 3", 0},
        {"Minor Disability", "cmb13", "", "2", "stray", "Minor disability for 2 Stones", 0},
        {"Special Vulnerabilities", "cmb15", "Name vulnerability", "1", "silver", "Vulnerability to silver at 1 stones", 0},
        {"Losing a sense", "cmb45", "", "4", "stray", "Lost a sense for 4 Stones", 0},
        {"Restricted movement", "cmb45", "", "5", "stray", "Restricted movement at 5 Stones", 0},
        {"Psychological", "cmb13", "", "1", "stray", "Psychological problem for 1 Stones", 0},
        {"Can't or won't ride/drive cars", "", "", "", "stray", "Can't be in cars for 2 stones", 2},
        {"Won't go to certain place", "", "Name Place", "", "the Moon", "Won't Go to the Moon 2 stones", 2},
        {"Won't Break the law", "", "", "", "stray", "Won't Break the law for 2 stones", 2},
        {"Power dangerous to self", "cmb13", "", "3", "stray", "Power dangerous to self for 3 stones", 0},
        {"Major psychological restriction", "cmb35", "", "4", "stray", "Major Psychological problem for 4 Stones", 0},
        {"Power is painful to use ", "", "", "", "stray", "Power is painful to use at 1 stone", 1},
        {"Chronic disease of condition", "cmb13", "", "2", "stray", "Chronic disease of 2 Stones", 0},
        {"Character need attachment to live", "cmb15", "", "5", "stray", "Needs attachment tto live at 5 Stones", 0},
        {"Compulsion to stick up for underdog", "cmb15", "", "2", "stray", "Sticks up for the underdog at 2 Stones", 0},
        {"Haunted past", "cmb13", "", "2", "stray", "Haunted past of 2 Stones", 0},
        {"Deadly Enemy", "cmb15", "Enemy's name", "4", "Doctor Vell", "Deadly Enemy  of Doctor Vell for 4 Stones", 0},
        {"Conflicting intrests", "cmb15", "Name the intrests here", "3", "crown and guild", "Conflicting intrest of 3 Stones, between crown and guild", 0},
        {"Legacy Virus", "", "", "", "stray", "Legacy Virus for 10 stones", 10},
        {"Techno-Organic Virus", "", "", "", "stray", "Techno-Organic Virus for 10 stones", 10},
    };
    // clang-format on
    const auto& rows = challengeCards();
    // Stops the test on a mismatch, because the loop below runs to rows.size() and would read past
    // the end of cases if the table were longer.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.challenge);
        EXPECT_EQ(rows[i].challenge, std::string_view(c.challenge));
        // The row is looked up by name as well as by position, and the null check must stop the
        // test before the pointer is used.
        const auto* row = findChallenge(c.challenge);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->valueList, std::string_view(c.valueList));
        EXPECT_EQ(row->namePrompt, std::string_view(c.namePrompt));
        // Fixed stones count only for a challenge without a value list, so the 0 in the other rows
        // is a filler that is not compared.
        if (row->valueList.empty()) {
            EXPECT_EQ(row->fixedStones, c.fixedStones);
        }
        const ChallengeSlot slot{
            .text = c.challenge, .cardChallenge = c.challenge, .cardValue = c.value, .cardName = c.name};
        EXPECT_EQ(challengeCard(slot), c.card);
    }
}

// The sheet's challenge lines: one for each taken slot, its card as the slot holds it, an empty line for a
// challenge picked and never accepted; free slots add nothing.
TEST(SheetPage1, ListsTheCardOfEachTakenChallengeSlot) {
    struct Case {
        std::vector<std::pair<int, ChallengeSlot>> slots;
        const char* lines;
    };
    // Whether a slot is taken depends on its text. In the last row slot 1 has a text but no
    // accepted challenge and prints an empty line, slot 4 prints its card, and slot 5 has accepted
    // values but no text and prints nothing. Four line breaks follow the last challenge line in
    // every case.
    const Case cases[] = {
        {{}, "Challenges\r\n\r\n\r\n\r\n\r\n\r\nModifiers"},
        {{{2, {.text = "Psychological", .cardChallenge = "Psychological", .cardValue = "1"}}},
         "Challenges\r\n\r\nPsychological problem for 1 Stones\r\n\r\n\r\n\r\n\r\nModifiers"},
        {{{1, {.text = "Psychological"}},
          {4, {.text = "Minor Disability", .cardChallenge = "Minor Disability", .cardValue = "3"}},
          {5, {.cardChallenge = "Minor Disability", .cardValue = "2"}}},
         "Challenges\r\n\r\n\r\nMinor disability for 3 Stones\r\n\r\n\r\n\r\n\r\nModifiers"},
    };
    for (const auto& c : cases) {
        Character character;
        for (const auto& [slot, challenge] : c.slots) {
            character.state.challenges(slot) = challenge;
        }
        const auto page = buildSheetPage1(character);
        const auto from = page.text.find("Challenges");
        const auto to = page.text.find("Modifiers");
        // Both titles must be found before the cut, since arithmetic on npos would give a
        // meaningless range.
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        // The 9 is the length of "Modifiers", so the closing title is part of the compared text
        // and pins the breaks before it.
        EXPECT_EQ(page.text.substr(from, to + 9 - from), c.lines);
    }
}

}  // namespace
}  // namespace chargen
