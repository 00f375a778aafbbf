/*
 * Holds the ability pricing to fixed numbers, first one ability at a time over levels 1 to 12 and
 * just outside them, then five abilities together with two options and with levels given as typed
 * text. Prices follow the scale of the shared cost table, three times as high for durability, and
 * a level that can't be priced adds nothing to the total.
 */
#include "core/ability_prices.h"

#include <gtest/gtest.h>

#include "core/cost_table.h"

namespace chargen {
namespace {

TEST(AbilityPrice, RowsOfThePriceTable) {
    const int ordinary[] = {1, 2, 3, 6, 9, 12, 18, 27, 36, 45, 60, 75};
    const int durability[] = {3, 6, 9, 18, 27, 36, 54, 81, 108, 135, 180, 225};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        const auto i = static_cast<std::size_t>(level - 1);
        for (const auto ability :
             {Ability::Intelligence, Ability::Strength, Ability::Agility, Ability::Speed}) {
            EXPECT_EQ(abilityPrice(ability, level), ordinary[i]);
        }
        EXPECT_EQ(abilityPrice(Ability::Durability, level), durability[i]);
        // Ties the ability scale to the cost table: level 12 costs 75 in both, so changing one
        // alone fails here even if the row above is edited to match.
        EXPECT_EQ(abilityPrice(Ability::Strength, level), *costForNumber(level));
    }
}

TEST(AbilityPrice, LevelsOutside1To12CostNothing) {
    for (const int level : {-1, 0, 13, 50}) {
        EXPECT_EQ(abilityPrice(Ability::Agility, level), 0) << level;
        EXPECT_EQ(abilityPrice(Ability::Durability, level), 0) << level;
    }
}

struct AbilityCase {
    const char* what;
    AbilityLevels levels;
    AbilityCosts costs;
};

// The two flags after the levels double the intelligence cost and add 3 to the speed cost, once
// the levels are priced. Intelligence 12 goes from 75 to 150, for a total of 150 + 1 + 1 + 1 + 3 =
// 156. An unpriced speed still gains its 3, while doubling an unpriced intelligence leaves 0.
const AbilityCase kCases[] = {
    {"all at 1", {"1", "1", "1", "1", "1"}, {1, 1, 1, 1, 3, 7}},
    {"all at 12", {"12", "12", "12", "12", "12"}, {75, 75, 75, 75, 225, 525}},
    {"intelligence 12 doubled", {"12", "1", "1", "1", "1", true, false}, {150, 1, 1, 1, 3, 156}},
    {"intelligence 2 doubled", {"2", "1", "1", "1", "1", true, false}, {4, 1, 1, 1, 3, 10}},
    {"intelligence 3 doubled", {"3", "1", "1", "1", "1", true, false}, {6, 1, 1, 1, 3, 12}},
    {"speed for order", {"1", "1", "1", "1", "1", false, true}, {1, 1, 1, 4, 3, 10}},
    {"both options", {"1", "1", "1", "1", "1", true, true}, {2, 1, 1, 4, 3, 11}},
    {"13 prices its ability at 0", {"1", "13", "1", "1", "1"}, {1, 0, 1, 1, 3, 6}},
    {"speed option on an unpriced speed", {"1", "1", "1", "0", "1", false, true}, {1, 1, 1, 3, 3, 9}},
    {"blanks around digits read", {" 3 ", "1", "1", "1", "1"}, {3, 1, 1, 1, 3, 9}},
    {"a sign reads", {"+4", "1", "1", "1", "1"}, {6, 1, 1, 1, 3, 12}},
    {"not whole numbers price at 0", {"2.5", "", "five", "-1", "40000"}, {0, 0, 0, 0, 0, 0}},
    {"the prompts of other lists price at 0", {"Level", "1", "1", "1", "1", true, true}, {0, 1, 1, 4, 3, 9}},
};

TEST(PriceAbilities, CostsPerAbilityAndTheirSum) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto got = priceAbilities(c.levels);
        EXPECT_EQ(got.intelligence, c.costs.intelligence);
        EXPECT_EQ(got.strength, c.costs.strength);
        EXPECT_EQ(got.agility, c.costs.agility);
        EXPECT_EQ(got.speed, c.costs.speed);
        EXPECT_EQ(got.durability, c.costs.durability);
        EXPECT_EQ(got.total, c.costs.total);
    }
}

}  // namespace
}  // namespace chargen
