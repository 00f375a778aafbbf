/*
 * Checks how an action gets its number N, its cost and its range, and which messages come with
 * choices that can't be priced. A table runs whole pricings, from level, options, advantages,
 * disadvantages and range increase to an outcome. The tests after it take the sum apart, looking
 * at one option, one base or one combo choice at a time, and they read just the number, since that
 * is what those choices add to. The last test checks two groups that actions can belong to.
 */
#include "core/action_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace chargen {
namespace {

// Ticks controls by name alone, with no link to the action being priced. The table uses this to
// tick "comp1" for Fear and show that an option of another action counts nothing.
OptionTicks ticksOf(const std::vector<std::string_view>& names) {
    OptionTicks ticks;
    for (const auto name : names) {
        ticks.tick({name});
    }
    return ticks;
}

using Outcome = ActionPricing::Outcome;

// A row gives the inputs of one pricing and what must come out. How much is compared depends on
// the outcome: messages and range in each row, the number only where one was worked out, the cost
// only for a priced action. The 0 written for number or cost in other rows is a filler.
struct Case {
    const char* what;
    const char* action;
    const char* level;
    std::vector<std::string_view> ticked;  // option controls ticked or selected, by name
    // Each one takes 1 from the number of Hunting/Tracking: level 6 with 2 gives 4, and level 2
    // with 5 gives -3.
    int animalSenses;
    const char* ad1;
    const char* ad2;
    const char* dad1;
    const char* dad2;
    // Read only when a combo holds the range advantage: "far" is an error with it and ignored
    // without it. The increase goes into both number and range, once for each combo holding it, so
    // level 5 with an increase of 2 in both gives number 5 + 2 + 2 = 9 and range 4 + 2 + 2 = 8. An
    // empty text still leaves the action priced, with one message for each such combo.
    const char* range;
    Outcome outcome;
    int number;  // N when worked out
    int cost;    // when priced
    // Starts from 4, or from 1 for Pheromones, so an increase of 3 gives 7 or 4. An increase that
    // can't be read, or that overflows, leaves the starting value in place.
    int actionRange;
    std::vector<std::string> messages;
};

// The prompts of the combos, standing for nothing chosen: they add nothing to the number.
const char* A = "Select Advantage";
const char* D = "Select Disadvantage";
// The rule behind this message compares numbers, not costs. Taking 2 from a number of 5 leaves 3,
// which passes although the cost falls from 9 to 3; taking 2 from 4 leaves exactly half and is
// refused. It can also come up with no disadvantage chosen, as for Healing with neither type
// ticked, whose number is 0.
const std::string kTooCheap =
    "Please remove disadvantages to make the action cost more then half of its original cost";

// The message strings stand above the table because its rows copy them. Objects like these are
// initialized in the order they are defined in a source file, so a table placed first would copy
// strings that are not built yet.
const std::string kNoPrice51 =
    "This action's number is 51, and only numbers from 1 to 50 have a price: please change its level, "
    "options, "
    "advantages or disadvantages";
// Flight at level 1 with four options and Overstrain comes to 0 and still gets past the half rule,
// so it is the cost table that turns it down.
const std::string kNoPrice0 =
    "This action's number is 0, and only numbers from 1 to 50 have a price: please change its level, "
    "options, "
    "advantages or disadvantages";
// Comes for text that is no whole number, such as "2.5" or "+-5", and for a value beyond 16 bits,
// such as "40000". Blanks around the digits and one plus sign are accepted: " +5 " reads as 5.
const std::string kBadLevel = "The level must be a whole number: please pick one from the list";
// data() carries no length, so this works as a C string only while the text behind kIncreasedRange
// ends with a null character.
const char* R = kIncreasedRange.data();
// The limit is the 16-bit range, and it holds for the action's range as well as for its number.
// Level 32767 plus the 13 of Phoenix Force goes over the top, and level -32768 less 2 goes under
// the bottom. Level -20000 with an increase of 20000 in both combos ends at number 20000, which
// fits, but at range 40004, which does not.
const std::string kOutOfRange =
    "This action's number is too large to be priced: please lower its level, options or range increase";
const std::string kBadRange = "The range increase must be a whole number: please pick one from the list";
// 32767 is the largest 16-bit number, so it counts as worked out and fails at the cost table, not
// as out of range.
const std::string kNoPrice32767 =
    "This action's number is 32767, and only numbers from 1 to 50 have a price: please change its level, "
    "options, advantages or disadvantages";

// clang-format off
const Case kCases[] = {
    {"plain level", "Acrobatics", "5", {}, 0, A, A, D, D, "", Outcome::Priced, 5, 9, 4, {}},
    {"level 1", "Acrobatics", "1", {}, 0, A, A, D, D, "", Outcome::Priced, 1, 1, 4, {}},
    {"an option", "Fear", "3", {"fearabsorb1"}, 0, A, A, D, D, "", Outcome::Priced, 7, 18, 4, {}},
    {"an option of another action counts nothing", "Fear", "3", {"comp1"}, 0, A, A, D, D, "", Outcome::Priced, 4, 6, 4, {}},
    {"steal superpower needs no level", "Steal Superpower", "Level", {}, 0, A, A, D, D, "", Outcome::Priced, 13, 90, 4, {}},
    {"steal superpower whatever the choices", "Steal Superpower", "7", {}, 0, "Damage x3", A, "No Bonus", D, "", Outcome::Priced, 13, 90, 4, {}},
    {"the level prompt", "Acrobatics", "Level", {}, 0, A, A, D, D, "", Outcome::NeedsLevel, 0, 0, 4, {"Please Select a Level"}},
    {"half cost passes", "Black Ops/Spying", "4", {}, 0, A, A, "Action/Modifier doesn't help Friends", D, "", Outcome::Priced, 3, 3, 4, {}},
    {"half cost refuses", "Black Ops/Spying", "4", {}, 0, A, A, "Action/Modifier doesn't help Friends", "One Target Only", "", Outcome::TooCheap, 2, 0, 4, {kTooCheap}},
    {"exactly half refuses", "Acrobatics", "4", {}, 0, A, A, "No Bonus", D, "", Outcome::TooCheap, 2, 0, 4, {kTooCheap}},
    {"healing with no choice", "Healing", "5", {}, 0, A, A, D, D, "", Outcome::TooCheap, 0, 0, 4, {kTooCheap}},
    {"healing medical", "Healing", "5", {"healmed1"}, 0, A, A, D, D, "", Outcome::Priced, 6, 12, 4, {}},
    {"healing mutant", "Healing", "5", {"healmutant1"}, 0, A, A, D, D, "", Outcome::Priced, 7, 18, 4, {}},
    {"healing medical wins", "Healing", "5", {"healmed1", "healmutant1"}, 0, A, A, D, D, "", Outcome::Priced, 6, 12, 4, {}},
    {"no action chosen", "Select Action", "5", {}, 0, A, A, D, D, "", Outcome::TooCheap, 0, 0, 4, {kTooCheap}},
    {"typed enhanced abilities", "Enhanced Abilities", "6", {}, 0, A, A, D, D, "", Outcome::Priced, 6, 12, 4, {}},
    {"hunting with two animal senses", "Hunting/Tracking", "6", {}, 2, A, A, D, D, "", Outcome::Priced, 4, 6, 4, {}},
    {"pheromones with range", "Pheromones", "2", {}, 0, R, A, D, D, "3", Outcome::Priced, 10, 45, 4, {}},
    {"range missing", "Acrobatics", "5", {}, 0, R, A, D, D, "", Outcome::Priced, 5, 9, 4, {"Please select range increase"}},
    {"range missing twice", "Acrobatics", "5", {}, 0, R, R, D, D, "", Outcome::Priced, 5, 9, 4, {"Please select range increase", "Please select range increase"}},
    {"range counts for each combo", "Acrobatics", "5", {}, 0, R, R, D, D, "2", Outcome::Priced, 9, 36, 8, {}},
    {"an advantage twice counts once", "Acrobatics", "5", {}, 0, "Damage x2", "Damage x2", D, D, "", Outcome::Priced, 7, 18, 4, {}},
    {"an advantage in the second combo", "Acrobatics", "5", {}, 0, A, "Convertable to human Form", D, D, "", Outcome::Priced, 6, 12, 4, {}},
    {"a disadvantage in the second combo", "Acrobatics", "5", {}, 0, A, A, D, "Takes Extra time to prepar", "", Outcome::Priced, 3, 3, 4, {}},
    {"a disadvantage twice counts once", "Acrobatics", "5", {}, 0, A, A, "One Target Only", "One Target Only", "", Outcome::Priced, 4, 6, 4, {}},
    {"two advantages", "Acrobatics", "12", {}, 0, "Extra Ability Bonus/Weapon Modifier", "Attack vs Enemy Ability", D, D, "", Outcome::Priced, 23, 240, 4, {}},
    {"number 40 with range", "Phoenix Force", "12", {}, 0, "Attack vs Enemy Ability", R, D, D, "9", Outcome::Priced, 40, 495, 13, {}},
    {"above 50 has no price", "Telepathy", "12", {"telepathyastral", "Telepathycomm", "telepathycontrol", "telepathydead", "telepathyEmpathy", "telepathyintell", "telepathymentalblock", "telepathymindswap", "telepathyobject", "telepathypain", "telepathyposses", "telepathypsycho", "telepathyreflect", "telepathyrepair", "tlepathybolts", "telpathylink", "Illusions"}, 0, "Attack vs Enemy Ability", R, D, D, "9", Outcome::NoPrice, 51, 0, 13, {kNoPrice51}},
    {"0 passes the half rule but has no price", "Flight", "1", {"flightcarry1", "flightfit1", "flightman1", "filghtmax1"}, 0, "Overstrain", A, D, D, "", Outcome::NoPrice, 0, 0, 4, {kNoPrice0}},
    {"typed level not a number", "Acrobatics", "abc", {}, 0, A, A, D, D, "", Outcome::BadLevel, 0, 0, 4, {kBadLevel}},
    {"typed level with a decimal point", "Acrobatics", "2.5", {}, 0, A, A, D, D, "", Outcome::BadLevel, 0, 0, 4, {kBadLevel}},
    {"typed level beyond 16 bits", "Acrobatics", "40000", {}, 0, A, A, D, D, "", Outcome::BadLevel, 0, 0, 4, {kBadLevel}},
    {"typed range not a number", "Acrobatics", "5", {}, 0, A, R, D, D, "far", Outcome::BadRange, 0, 0, 4, {"The range increase must be a whole number: please pick one from the list"}},
    {"typed range ignored without the advantage", "Acrobatics", "5", {}, 0, A, A, D, D, "far", Outcome::Priced, 5, 9, 4, {}},
    {"a sum beyond 16 bits", "Phoenix Force", "32767", {}, 0, A, A, D, D, "", Outcome::OutOfRange, 0, 0, 4, {"This action's number is too large to be priced: please lower its level, options or range increase"}},
    {"a sum below 16 bits", "Acrobatics", "-32768", {}, 0, A, A, "No Bonus", D, "", Outcome::OutOfRange, 0, 0, 4, {kOutOfRange}},
    {"a range beyond 16 bits with a number within", "Acrobatics", "-20000", {}, 0, R, R, D, D, "20000", Outcome::OutOfRange, 0, 0, 4, {kOutOfRange}},
    {"the highest level with no price", "Acrobatics", "32767", {}, 0, A, A, D, D, "", Outcome::NoPrice, 32767, 0, 4, {kNoPrice32767}},
    {"the highest number with a price", "Phoenix Force", "12", {}, 0, "Attack vs Enemy Ability", R, D, D, "19", Outcome::Priced, 50, 645, 23, {}},
    {"a level with blanks and a plus sign", "Acrobatics", " +5 ", {}, 0, A, A, D, D, "", Outcome::Priced, 5, 9, 4, {}},
    {"a level with two signs", "Acrobatics", "+-5", {}, 0, A, A, D, D, "", Outcome::BadLevel, 0, 0, 4, {kBadLevel}},
    {"a range increase below 0", "Acrobatics", "5", {}, 0, R, A, D, D, "-2", Outcome::Priced, 3, 3, 2, {}},
    {"pheromones without a range increase", "Pheromones", "2", {}, 0, A, A, D, D, "", Outcome::Priced, 7, 18, 1, {}},
    {"steal superpower still reads the range increase", "Steal Superpower", "Level", {}, 0, R, A, D, D, "far", Outcome::BadRange, 0, 0, 4, {kBadRange}},
    {"steal superpower keeps its number with a range increase", "Steal Superpower", "Level", {}, 0, R, A, D, D, "3", Outcome::Priced, 13, 90, 7, {}},
    {"the half rule comes before the cost table", "Hunting/Tracking", "2", {}, 5, A, A, D, D, "", Outcome::TooCheap, -3, 0, 4, {kTooCheap}},
};
// clang-format on

TEST(PriceAction, StepByStep) {
    // The order of the pricing steps decides the outcome when several could apply.
    // Hunting/Tracking at -3 has no price either, but the half rule is asked first and gives
    // TooCheap. Steal Superpower needs no level, yet its range text is still read, so "far" gives
    // BadRange. A full sum is Phoenix Force at level 12: 12 + 13, then 6 for the advantage and 9
    // for the range, makes 40, which costs 15 * 40 - 105 = 495.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto ticks = ticksOf(c.ticked);
        const auto got = priceAction({
            .action = c.action,
            .level = c.level,
            .ticks = ticks,
            .animalSenses = c.animalSenses,
            .ad1 = c.ad1,
            .ad2 = c.ad2,
            .dad1 = c.dad1,
            .dad2 = c.dad2,
            .range = c.range,
        });
        EXPECT_EQ(got.outcome, c.outcome);
        EXPECT_EQ(got.messages, c.messages);
        EXPECT_EQ(got.range, c.actionRange);
        // These outcomes are decided after the sum, so there is a number to check even when no
        // price follows. The others end without a usable one: the level is missing, a text can't
        // be read, or a sum doesn't fit.
        if (c.outcome == Outcome::Priced || c.outcome == Outcome::TooCheap || c.outcome == Outcome::NoPrice) {
            EXPECT_TRUE(got.numberWorkedOut);
            EXPECT_EQ(got.number, c.number);
        } else {
            EXPECT_FALSE(got.numberWorkedOut);
        }
        if (c.outcome == Outcome::Priced) {
            EXPECT_EQ(got.cost, c.cost);
        }
    }
}

// Every option of every rule changes N by exactly its amount, and nothing else does.
TEST(PriceAction, EachOptionAddsItsOwnChange) {
    for (const auto& rule : actionRules()) {
        // A special rule need not be a plain sum of level, base and options, so the difference
        // taken below would prove nothing for it. Steal Superpower shows how far a number can be
        // from such a sum: in the table it stays 13 whatever level or advantage is chosen.
        if (rule.special != ActionRule::Special::None) {
            continue;
        }
        for (const auto& option : rule.options) {
            SCOPED_TRACE(std::string(rule.action) + " / " + std::string(option.control.name));
            OptionTicks justThis;
            justThis.tick(option.control);
            // Takes the number without looking at the outcome, so an action left too cheap or
            // without a price by its option still counts. That needs a level that reads and a sum
            // that fits, which level 10 gives. The fields left out keep their defaults.
            auto priceWith = [&](const OptionTicks& ticks) {
                return priceAction({.action = rule.action,
                                    .level = "10",
                                    .ticks = ticks,
                                    .ad1 = A,
                                    .ad2 = A,
                                    .dad1 = D,
                                    .dad2 = D})
                    .number;
            };
            // Subtracting the run with nothing ticked cancels the level and the base, so this
            // works for each rule without knowing its base.
            EXPECT_EQ(priceWith(justThis) - priceWith(OptionTicks{}), option.change);
        }
    }
}

TEST(PriceAction, BaseNumbersOfSomeRows) {
    // Each number is the action's base plus the level, 5: Acrobatics has a base of 0 and Phoenix
    // Force one of 13.
    const std::pair<const char*, int> bases[] = {
        {"Acrobatics", 5},           {"Biocomputing", 8},
        {"Charge Objects", 9},       {"Energy Absorption/Reflection", 10},
        {"Genetic Engineering", 11}, {"Manipulate Mutagenic Fields", 12},
        {"Phoenix Force", 18},       {"Power Cosmic", 18},
        {"Streching", 10},           {"Magical Travel", 7},
        {"Telekenisis", 7},          {"Mastery of Magnitism", 7},
    };
    for (const auto& [action, number] : bases) {
        const auto got = priceAction({.action = action,
                                      .level = "5",
                                      .ticks = OptionTicks{},
                                      .ad1 = A,
                                      .ad2 = A,
                                      .dad1 = D,
                                      .dad2 = D});
        EXPECT_EQ(got.number, number) << action;
    }
}

// What each advantage and disadvantage does to the number of an action at level 10, held in either
// combo; the range increase is priced on its own above.
TEST(PriceAction, EachChoiceChangesTheNumberByItsAmount) {
    const std::pair<const char*, int> advantages[] = {
        {"Extra Ability Bonus/Weapon Modifier", 5},
        {"Area Effect", 3},
        {"Attack Againt Ability+ Defense to Disable", 3},
        {"Attack vs Enemy Ability", 6},
        {"Convertable to human Form", 1},
        {"Damage x2", 2},
        {"Damage x3", 4},
        {"Disables if any Damage Occurs", 5},
        {"Each Aditional Elemtent", 1},
        {"Others Benifit From Power", 3},
        {"Overstrain", 1},
        {"Power Damages or Stuns at will", 1},
    };
    const std::pair<const char*, int> disadvantages[] = {
        {"Action/Modifier doesn't help Friends", -2},
        {"Affect only Non-living substances", -1},
        {"Automatically cause collateral Damage", -1},
        {"Can't be Improved by lines", -2},
        {"Counterattack only, may not initate attack", -2},
        {"No Bonus", -2},
        {"Not Particularly Useful", -1},
        {"One Target Only", -1},
        {"Only in conjunction with other Action/Modifier", -1},
        {"Only used to Save Lives", -1},
        {"Only works in Limbo", -2},
        {"Others not Shielded from Power use", -1},
        {"Power out of control without divice", -2},
        {"Power weaker away from power source", -2},
        {"Stones can't be split between attack/defense", -2},
        {"Takes Extra time to prepar", -2},
    };
    auto number = [](const char* ad1, const char* ad2, const char* dad1, const char* dad2) {
        return priceAction({.action = "Acrobatics",
                            .level = "10",
                            .ticks = OptionTicks{},
                            .ad1 = ad1,
                            .ad2 = ad2,
                            .dad1 = dad1,
                            .dad2 = dad2})
            .number;
    };
    // Acrobatics adds nothing to its level, so this is 10. "Attack vs Enemy Ability" then gives
    // 16, and "No Bonus" gives 8, which is still above half.
    const int plain = number(A, A, D, D);
    for (const auto& [text, change] : advantages) {
        // Each text is tried in one combo at a time because the same text in both counts once: in
        // the table, "Damage x2" held twice takes 5 to 7, not to 9.
        EXPECT_EQ(number(text, A, D, D) - plain, change) << text;
        EXPECT_EQ(number(A, text, D, D) - plain, change) << text;
    }
    for (const auto& [text, change] : disadvantages) {
        EXPECT_EQ(number(A, A, text, D) - plain, change) << text;
        EXPECT_EQ(number(A, A, D, text) - plain, change) << text;
    }
}

TEST(ActionRules, Groups) {
    EXPECT_TRUE(comesWithDoubleDamage("Blasting"));
    // The lower-case name shows that the match is exact, so the names in these tests must keep the
    // spelling the rules use.
    EXPECT_FALSE(comesWithDoubleDamage("blasting"));
    EXPECT_FALSE(comesWithDoubleDamage("Acrobatics"));
    EXPECT_TRUE(hasNoBonusToTakeAway("Streching"));
    EXPECT_TRUE(hasNoBonusToTakeAway("Telekenisis"));
    EXPECT_FALSE(hasNoBonusToTakeAway("Acrobatics"));
    // "No Bonus" doesn't lower the fixed 13 of Steal Superpower, yet the action is not in this
    // group: membership can't be told from the number.
    EXPECT_FALSE(hasNoBonusToTakeAway("Steal Superpower"));
}

}  // namespace
}  // namespace chargen
