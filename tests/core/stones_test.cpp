/*
 * Checks three ways of writing one amount of red stones as text, where three red stones make one
 * white. A single table gives the amount and the exact text expected from the three formatters, so
 * a change to the wording of one shows up without touching the others.
 */
#include "core/stones.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

struct StonesCase {
    std::int16_t red;
    const char* lblCost;  // formatStones
    // White stones are used only when the amount divides by 3; otherwise the whole amount is given
    // in red. So 9 is "3 white stones", but 10 is "10 red stones", not 3 white and 1 red.
    const char* ability;  // formatAbilityStones
    // Like lblCost but without the "and". With no red stones left over the expected word is
    // "sones", so a corrected spelling in formatCardStones fails here.
    const char* card;     // formatCardStones
};

// Whole white stones, one and two red stones over, large amounts, and negative amounts, which split
// toward zero with the remainder keeping the sign.
const StonesCase kCases[] = {
    {0, "0 white stones", "0 white stones", "0 white sones"},
    {1, "0 white stones and 1 red stones", "1 red stones", "0 white stones 1 red stones"},
    {2, "0 white stones and 2 red stones", "2 red stones", "0 white stones 2 red stones"},
    {3, "1 white stones", "1 white stones", "1 white sones"},
    {5, "1 white stones and 2 red stones", "5 red stones", "1 white stones 2 red stones"},
    {7, "2 white stones and 1 red stones", "7 red stones", "2 white stones 1 red stones"},
    {9, "3 white stones", "3 white stones", "3 white sones"},
    {10, "3 white stones and 1 red stones", "10 red stones", "3 white stones 1 red stones"},
    {75, "25 white stones", "25 white stones", "25 white sones"},
    {76, "25 white stones and 1 red stones", "76 red stones", "25 white stones 1 red stones"},
    {300, "100 white stones", "100 white stones", "100 white sones"},
    {645, "215 white stones", "215 white stones", "215 white sones"},
    {32767, "10922 white stones and 1 red stones", "32767 red stones", "10922 white stones 1 red stones"},
    {-1, "0 white stones and -1 red stones", "-1 red stones", "0 white stones -1 red stones"},
    {-3, "-1 white stones", "-1 white stones", "-1 white sones"},
    {-4, "-1 white stones and -1 red stones", "-4 red stones", "-1 white stones -1 red stones"},
    {-32768, "-10922 white stones and -2 red stones", "-32768 red stones",
     "-10922 white stones -2 red stones"},
};

TEST(Stones, EachFormWritesTheAmountAsTheGameSpellsIt) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.red);
        EXPECT_EQ(formatStones(c.red), c.lblCost);
        EXPECT_EQ(formatAbilityStones(c.red), c.ability);
        EXPECT_EQ(formatCardStones(c.red), c.card);
    }
}

}  // namespace
}  // namespace chargen
