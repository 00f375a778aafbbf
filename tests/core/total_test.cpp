/*
 * Checks how the cost of a character is summed, when that sum still counts as a 16-bit number, and
 * how the slots it is summed over are numbered. totalCostOf gives the plain sum as a wider number,
 * while countableTotalCost gives an empty optional once the sum passes 32767.
 */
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
    s.actions(1).cost = 7;
    s.actions(9).cost = 645;
    s.modifiers(8).cost = 90;
    // Set so that a sum taking in challenges would show: 764 instead of the expected 754.
    s.challenges(1).stones = 10;
    EXPECT_EQ(totalCostOf(s), 12 + 7 + 645 + 90);
}

TEST(TotalCost, IsWorkedOutWideSoASumBeyond16BitsShows) {
    CharacterState s;
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        s.actions(slot).cost = 32767;
    }
    // Nine slots of 32767 make 294903, far beyond 16 bits, so the adding itself must be done in a
    // wider type.
    EXPECT_EQ(totalCostOf(s), 9 * 32767);
}

TEST(TotalCost, IsCountableUpTo16BitsAndNotOneStoneBeyond) {
    struct Case {
        std::int16_t abilities;
        std::int16_t action;
        std::int16_t modifier;
        std::optional<std::int16_t> countable;
    };
    // The second and third rows sit on either side of the limit: 229 + 270 + 32268 is 32767, and
    // one stone more has no countable total.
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
        s.actions(4).cost = c.action;
        s.modifiers(2).cost = c.modifier;
        EXPECT_EQ(countableTotalCost(s), c.countable);
    }
}

TEST(SlotArray, IsNumberedFromOne) {
    CharacterState s;
    s.actions(1).name = "Flight";
    s.actions(9).name = "Fear";
    // begin() is slot 1, so walking the array starts at the same slot that the call operator
    // numbers 1.
    EXPECT_EQ(s.actions.begin()->name, "Flight");
    EXPECT_THROW(s.actions(0), std::out_of_range);
    EXPECT_THROW(s.actions(10), std::out_of_range);
    EXPECT_THROW(s.modifiers(9), std::out_of_range);
}

}  // namespace
}  // namespace chargen
