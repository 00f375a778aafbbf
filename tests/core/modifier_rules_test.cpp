/*
 * Checks what a modifier costs and when it may be accepted. Some modifiers get a number from their
 * level and options, from Durability or from other slots of the record, and that number is looked
 * up in the cost table; others have a price of their own, and their number stays 0. One table
 * holds the common cases and a second the edges, while the tests between them fill the record or
 * type unusable texts. Three endings are kept apart: a price, a choice still missing, and a
 * refusal.
 */
#include "core/modifier_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace chargen {
namespace {

// Takes any control name, whether or not it belongs to the modifier being priced; some edge rows
// rely on that to show that foreign options are ignored.
OptionTicks ticksOf(const std::vector<std::string_view>& names) {
    OptionTicks ticks;
    for (const auto name : names) {
        ticks.tick({name});
    }
    return ticks;
}

// A number of 0 beside a cost marks a price of the modifier's own: Invulnerability costs 60 for
// each kind ticked, so two kinds cost 120. Otherwise the cost comes from the table: Claws at level
// 5 with one option gives 5 + 4 + 1 = 10, which costs 45.
struct Case {
    const char* what;
    const char* modifier;
    const char* level;
    std::vector<std::string_view> set;  // option controls ticked or selected
    int number;
    int cost;
    // Not the same as having a cost. "Vision, Enhanced" with an option but no level costs 0 and
    // can be accepted, while Translate also costs 0 and can't.
    bool showAccept;
    std::vector<std::string> messages;
    // Last and with a default, so rows can leave it out. The Healing Factor rows set it, as their
    // number comes from it: 12 + 4 = 16 for the advanced type, 1 + 2 = 3 for the regular one.
    const char* durability = "1";
};

// clang-format off
const Case kCases[] = {
    {"by level", "Animal Senses", "3", {}, 3, 3, true, {}},
    {"with an option", "Claws", "5", {"clawretract"}, 10, 45, true, {}},
    {"options taking away", "Luck, Personal", "1", {"Luckbalance", "LuckBackfire"}, 5, 9, true, {}},
    {"the highest by level", "Suppress Mutant Power", "12", {"SuppressFriends", "SuppressPermanant", "SuppressRestore"}, 30, 345, true, {}},
    {"template", "Pyscho-Centric Power Template", "12", {}, 17, 150, true, {}},
    {"no level", "Targeting", "", {}, 0, 0, false, {"Please select the level"}},
    {"healing factor advanced", "Healing Factor", "", {"optadvanced"}, 16, 135, true, {}, "12"},
    {"healing factor regular", "Healing Factor", "", {"optreg"}, 3, 3, true, {}, "1"},
    {"healing factor without a type", "Healing Factor", "", {}, 0, 0, false, {"Please Selct type of Healing factor"}},
    {"own price", "Adamantium Skeleton", "", {}, 0, 9, true, {}},
    {"own price beats a level left over", "Adamantium Skeleton", "7", {}, 0, 9, true, {}},
    {"bone weapons", "Bone Weapons", "", {"Bone2", "Bone3"}, 0, 15, true, {}},
    {"bone weapons without a choice", "Bone Weapons", "", {}, 0, 0, false, {"Please chose the level of Bone Weapons you want"}},
    {"invulnerability", "Invulnerability", "", {"InvulnerabilityPhysical", "InvulnerabilityEnergy"}, 0, 120, true, {}},
    {"invulnerability, none", "Invulnerability", "", {}, 0, 0, false, {}},
    {"vision", "Vision, Enhanced", "4", {"VisAura", "VisX", "VisUV"}, 0, 12, true, {}},
    {"vision without a level", "Vision, Enhanced", "", {"VisAura"}, 0, 0, true, {}},
    {"vision without options", "Vision, Enhanced", "4", {}, 0, 0, false, {}},
    {"precognitive flashes", "Precognitive Flashes", "", {}, 0, 1, true, {}},
    {"photographic memory", "Photographic Memory", "", {}, 0, 2, true, {}},
    {"prescience limited", "Prescience", "", {"PrescienceLimited"}, 0, 12, true, {}},
    {"prescience", "Prescience", "", {}, 0, 18, true, {}},
    {"reconstitute by next panel", "Reconstitute Self", "", {"ReconstituteNext"}, 0, 45, true, {}},
    {"translate costs nothing", "Translate", "", {"TransNormal"}, 0, 0, false, {}},
    {"reality distortion costs nothing", "Imunity to Reality Distortion", "", {"Realityprotect"}, 0, 0, false, {}},
    {"the prompt costs nothing", "Select Modifier", "5", {}, 0, 0, false, {}},
    {"close combat missing", "Armor Penetration", "", {}, 0, 0, false, {"Please purchase close combat first"}},
};
// clang-format on

TEST(PriceModifier, NumbersAndOwnPrices) {
    // A blank record, so no other slot changes a price. It is also why Armor Penetration asks for
    // close combat here.
    const CharacterState s;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto ticks = ticksOf(c.set);
        const auto got = priceModifier({.modifier = c.modifier,
                                        .level = c.level,
                                        .durability = c.durability,
                                        .ticks = ticks,
                                        .state = &s});
        // A missing choice is not a refusal: such rows hide the accept control, often with a
        // message, but refused is kept for texts and sums that can't be used.
        EXPECT_FALSE(got.refused);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(got.cost, c.cost);
        EXPECT_EQ(got.showAccept, c.showAccept);
        EXPECT_EQ(got.messages, c.messages);
    }
}

// Prices with nothing ticked, for the cases where the level and the record decide the result.
ModifierPricing price(const CharacterState& s, const char* modifier, const char* level,
                      const char* durability = "1") {
    return priceModifier({.modifier = modifier,
                          .level = level,
                          .durability = durability,
                          .ticks = OptionTicks{},
                          .state = &s});
}

TEST(PriceModifier, CrossLinksToOtherSlots) {
    CharacterState s;
    s.modifiers(1).name = "Animal Senses";
    s.modifiers(4).name = "Animal Senses";
    // Each Animal Senses slot takes 1 from the number: level 2 gives 5 on a blank record and 3
    // with the two slots set above.
    EXPECT_EQ(price(s, "Reflexive Dodge", "2").number, 3);
    EXPECT_EQ(price(s, "Reflexive Dodge", "2").cost, 3);

    for (int slot = 1; slot <= 5; ++slot) {
        s.actions(slot).name = "Streching";
    }
    const auto tough = price(s, "Toughness", "1");
    EXPECT_EQ(tough.number, -1);
    // A number below 1 has no table price, so the cost is 0, but the modifier can still be
    // accepted.
    EXPECT_EQ(tough.cost, 0);
    EXPECT_TRUE(tough.showAccept);

    // The highest-numbered "Combat, Close" slot gives the number, whatever slot is being edited.
    s.actions(2).name = "Combat, Close";
    s.actions(2).number = 6;
    auto armor = price(s, "Armor Penetration", "");
    // The number is 3 above that of the close combat slot, and no level is asked for: 6 + 3 = 9,
    // which costs 9 * (9 - 5) = 36.
    EXPECT_EQ(armor.number, 9);
    EXPECT_EQ(armor.cost, 36);
    EXPECT_EQ(armor.closeCombatCount, 1);
    EXPECT_EQ(armor.closeCombatSlot, 2);
    s.actions(7).name = "Combat, Close";
    // Chosen so that 48 + 3 = 51 lands just past the last number with a price.
    s.actions(7).number = 48;
    armor = price(s, "Armor Penetration", "");
    EXPECT_EQ(armor.closeCombatCount, 2);
    EXPECT_EQ(armor.closeCombatSlot, 7);
    EXPECT_EQ(armor.number, 51);
    EXPECT_EQ(armor.cost, 0);  // above 50: no table price
    EXPECT_TRUE(armor.showAccept);
}

TEST(PriceModifier, TypedTextsThatAreNoWholeNumbersAreRefused) {
    const CharacterState s;
    for (const char* level : {"abc", "2.5", "40000"}) {
        SCOPED_TRACE(level);
        const auto got = price(s, "Claws", level);
        EXPECT_TRUE(got.refused);
        EXPECT_FALSE(got.showAccept);
        EXPECT_EQ(got.messages, std::vector<std::string>{
                                    "The level must be a whole number: please pick one from the list"});
        EXPECT_TRUE(price(s, "Vision, Enhanced", level).refused);
        // A modifier that takes no level does not read it.
        EXPECT_FALSE(price(s, "Adamantium Skeleton", level).refused);
    }
    // Durability is read here because a type is ticked; with no type, the same text would only
    // bring the request to choose one.
    const auto durability = priceModifier({.modifier = "Healing Factor",
                                           .level = "",
                                           .durability = "twelve",
                                           .ticks = ticksOf({"optreg"}),
                                           .state = &s});
    EXPECT_TRUE(durability.refused);
    // A negative level would give "Vision, Enhanced" a negative price.
    EXPECT_TRUE(price(s, "Vision, Enhanced", "-1").refused);
    // 0 is the lowest level this modifier takes, and it makes each vision option cost 0.
    EXPECT_FALSE(price(s, "Vision, Enhanced", "0").refused);
    // Sums beyond 16 bits: a huge level with options, or a huge level times many vision options.
    EXPECT_TRUE(price(s, "Suppress Mutant Power", "32767").refused);
    // With its 21 options ticked, level 2000 comes to 2000 * 21 = 42000, beyond 32767. Suppress
    // Mutant Power goes over by addition instead: 32767 + 9.
    const auto vision = priceModifier({.modifier = "Vision, Enhanced",
                                       .level = "2000",
                                       .durability = "1",
                                       .ticks = ticksOf(visionReadingOrder()),
                                       .state = &s});
    EXPECT_TRUE(vision.refused);
    EXPECT_EQ(
        vision.messages,
        std::vector<std::string>{"This modifier's price is too large to be counted: please lower its level"});
}

// Each step of the pricing at its edges: the number by level, the cross-linked Healing Factor, the cost
// table and each kind of price of a modifier's own.
struct Edge {
    // Adds the refusal and the vision count to what Case holds. In each refused row the number,
    // cost and count are 0 and accepting is off, so a refusal leaves no half-finished result
    // behind.
    const char* what;
    const char* modifier;
    // Read only by modifiers that take a level: "abc" doesn't stop Healing Factor. Below 0, Claws
    // simply adds it, -3 + 4 = 1, while "Vision, Enhanced" multiplies by it and refuses.
    const char* level;
    // Used by Healing Factor once a type is ticked: 5 gives 7 for the regular type and 9 for the
    // advanced one, and with both ticked the regular one counts.
    const char* durability;
    // Where a single choice is expected, the first one counts: the Bone Weapons levels cost 9, 15
    // and 21, and ticking all three costs 9.
    std::vector<std::string_view> set;
    bool refused;
    int number;
    // Also 0 when the number has run past the cost table. Such a modifier can still be accepted,
    // up to number 32767; one more is refused.
    int cost;
    bool showAccept;
    // The price of "Vision, Enhanced" is the level times this count: 1560 * 21 = 32760 still fits
    // in 16 bits, 1561 * 21 = 32781 does not.
    int visions;  // visionOptionCount
    std::vector<std::string> messages;
};

// Must stay above kEdges, whose rows copy it while the program starts up, in the order of
// definition.
const std::string kTooLarge = "This modifier's price is too large to be counted: please lower its level";

// clang-format off
const Edge kEdges[] = {
    {"a negative level", "Claws", "-3", "1", {}, false, 1, 1, true, 0, {}},
    {"a level with blanks and a plus sign", "Claws", " +2 ", "1", {}, false, 6, 12, true, 0, {}},
    {"a level with two signs", "Claws", "+-2", "1", {}, true, 0, 0, false, 0, {"The level must be a whole number: please pick one from the list"}},
    {"an option of another modifier counts nothing", "Claws", "5", "1", {"Tough2x"}, false, 9, 36, true, 0, {}},
    {"reflexive dodge without animal senses", "Reflexive Dodge", "2", "1", {}, false, 5, 9, true, 0, {}},
    {"a number above the cost table", "Animal Senses", "51", "1", {}, false, 51, 0, true, 0, {}},
    {"the highest number that fits", "Suppress Mutant Power", "32758", "1", {}, false, 32767, 0, true, 0, {}},
    {"one above the highest number", "Suppress Mutant Power", "32759", "1", {}, true, 0, 0, false, 0, {kTooLarge}},
    {"healing factor with both types reads as regular", "Healing Factor", "", "5", {"optreg", "optadvanced"}, false, 7, 18, true, 0, {}},
    {"healing factor reads no level", "Healing Factor", "abc", "5", {"optadvanced"}, false, 9, 36, true, 0, {}},
    {"healing factor without a type reads no durability", "Healing Factor", "", "twelve", {}, false, 0, 0, false, 0, {"Please Selct type of Healing factor"}},
    {"healing factor with a durability that is no number", "Healing Factor", "", "twelve", {"optadvanced"}, true, 0, 0, false, 0, {"The Durability level must be a whole number: please pick one in the Abilities view"}},
    {"healing factor beyond the cost table", "Healing Factor", "", "32763", {"optadvanced"}, false, 32767, 0, true, 0, {}},
    {"healing factor beyond 16 bits", "Healing Factor", "", "32764", {"optadvanced"}, true, 0, 0, false, 0, {kTooLarge}},
    {"bone weapons, the first level", "Bone Weapons", "", "1", {"Bone1"}, false, 0, 9, true, 0, {}},
    {"bone weapons, the third level alone", "Bone Weapons", "", "1", {"Bone3"}, false, 0, 21, true, 0, {}},
    {"bone weapons, every level: the first counts", "Bone Weapons", "", "1", {"Bone1", "Bone2", "Bone3"}, false, 0, 9, true, 0, {}},
    {"invulnerability to everything", "Invulnerability", "", "1", {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical", "InvulnerabilityEnergy"}, false, 0, 240, true, 0, {}},
    {"reconstitute self by the slow way", "Reconstitute Self", "", "1", {}, false, 0, 24, true, 0, {}},
    {"a fixed price", "Transform others by touch", "", "1", {}, false, 0, 45, true, 0, {}},
    {"a fixed price with options of other panels", "Copy Ability/Action/Modifier", "", "1", {"Bone1", "PrescienceLimited"}, false, 0, 90, true, 0, {}},
    {"vision at level 0", "Vision, Enhanced", "0", "1", {"VisAura", "VisX"}, false, 0, 0, true, 2, {}},
    {"vision with every option", "Vision, Enhanced", "3", "1", visionReadingOrder(), false, 0, 63, true, 21, {}},
    {"vision counts only visions", "Vision, Enhanced", "4", "1", {"Bone1", "clawretract"}, false, 0, 0, false, 0, {}},
    {"vision below level 0", "Vision, Enhanced", "-1", "1", {"VisAura"}, true, 0, 0, false, 0, {"The level cannot be below 0: please pick one from the list"}},
    {"vision at the edge of 16 bits", "Vision, Enhanced", "1560", "1", visionReadingOrder(), false, 0, 32760, true, 21, {}},
    {"vision one level beyond 16 bits", "Vision, Enhanced", "1561", "1", visionReadingOrder(), true, 0, 0, false, 0, {kTooLarge}},
};
// clang-format on

TEST(PriceModifier, EachStepAtItsEdges) {
    const CharacterState s;
    for (const auto& c : kEdges) {
        SCOPED_TRACE(c.what);
        const auto ticks = ticksOf(c.set);
        const auto got = priceModifier({.modifier = c.modifier,
                                        .level = c.level,
                                        .durability = c.durability,
                                        .ticks = ticks,
                                        .state = &s});
        EXPECT_EQ(got.refused, c.refused);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(got.cost, c.cost);
        EXPECT_EQ(got.showAccept, c.showAccept);
        // Ticked controls that are no vision options leave this at 0, and with 0 there is nothing
        // to accept, whatever the level.
        EXPECT_EQ(got.visionOptionCount, c.visions);
        EXPECT_EQ(got.messages, c.messages);
    }
}

}  // namespace
}  // namespace chargen
