/*
 * Checks the cost table against a separately written formula, some literal entries and numbers
 * that have no price.
 */
#include "core/cost_table.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

// The table's rule, written out once more independently of the table itself.
int byFormula(int n) {
    // The slope grows from 1 to 3, 9 and 15 a number: 6 gives 12, 10 gives 45 and 11 gives 60.
    if (n <= 3) {
        return n;
    }
    if (n <= 6) {
        return 3 * (n - 2);
    }
    if (n <= 10) {
        return 9 * (n - 5);
    }
    return 15 * n - 105;
}

TEST(CostForNumber, EveryNumberFrom1To50FollowsTheFormula) {
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(costForNumber(n).has_value());
        EXPECT_EQ(*costForNumber(n), byFormula(n));
    }
}

TEST(CostForNumber, KnownEntries) {
    const std::pair<int, int> known[] = {{1, 1},   {2, 2},   {3, 3},    {4, 6},    {7, 18},  {10, 45},
                                         {11, 60}, {13, 90}, {28, 315}, {29, 330}, {50, 645}};
    for (const auto& [n, cost] : known) {
        // An empty optional equals no number, so a missing price fails here too.
        EXPECT_EQ(costForNumber(n), cost) << n;
    }
}

TEST(CostForNumber, NoPriceOutside1To50) {
    for (const int n : {-32768, -1, 0, 51, 52, 32767}) {
        EXPECT_FALSE(costForNumber(n).has_value()) << n;
    }
}

}  // namespace
}  // namespace chargen
