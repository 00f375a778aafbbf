#include "sheet/challenge_card.h"

#include <gtest/gtest.h>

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

// The sheet's challenge lines: one for each taken slot, its card as the slot holds it, an empty line for a
// challenge picked and never accepted; free slots add nothing.
TEST(SheetPage1, ListsTheCardOfEachTakenChallengeSlot) {
    struct Case {
        std::vector<std::pair<int, ChallengeSlot>> slots;
        const char* lines;
    };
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
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(page.text.substr(from, to + 9 - from), c.lines);
    }
}

}  // namespace
}  // namespace chargen
