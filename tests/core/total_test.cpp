#include <gtest/gtest.h>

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
