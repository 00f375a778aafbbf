#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/character_state.h"

namespace chargen {
namespace {

TEST(TotalCost, AbilitiesPlusEveryActionAndModifierSlotButNoChallenge) {
    CharacterState s;
    EXPECT_EQ(totalCostOf(s), 0);
    s.abilitiesCost = 12;
    s.actionCosts(1) = 7;
    s.actionCosts(9) = 645;
    s.modifierCosts(8) = 90;
    s.challengeStones(1) = 10;
    EXPECT_EQ(totalCostOf(s), 12 + 7 + 645 + 90);
}

TEST(TotalCost, IsWorkedOutWideSoASumBeyond16BitsShows) {
    CharacterState s;
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        s.actionCosts(slot) = 32767;
    }
    EXPECT_EQ(totalCostOf(s), 9 * 32767);
}

TEST(TotalCost, IsCountableUpTo16BitsAndNotOneStoneBeyond) {
    struct Case {
        std::int16_t abilities;
        std::int16_t action;
        std::int16_t modifier;
        std::optional<std::int16_t> countable;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0},
        {229, 270, 32268, 32767},
        {229, 270, 32269, std::nullopt},
        {229, 270, 32767, std::nullopt},  // 33266: would read as 32767 if pinned
        {0, 32767, 32767, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.abilities << " + " << c.action << " + " << c.modifier);
        CharacterState s;
        s.abilitiesCost = c.abilities;
        s.actionCosts(4) = c.action;
        s.modifierCosts(2) = c.modifier;
        EXPECT_EQ(countableTotalCost(s), c.countable);
    }
}

TEST(SlotArray, IsNumberedFromOne) {
    CharacterState s;
    s.actionNames(1) = "Flight";
    s.actionNames(9) = "Fear";
    EXPECT_EQ(*s.actionNames.begin(), "Flight");
    EXPECT_THROW(s.actionNames(0), std::out_of_range);
    EXPECT_THROW(s.actionNames(10), std::out_of_range);
    EXPECT_THROW(s.modifierNames(9), std::out_of_range);
}

}  // namespace
}  // namespace chargen
