// hand_written.kchar was written by hand from docs/file-format.md, not by the program: reading it checks
// that the program still reads the format as the document describes it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "file_test_support.h"
#include "tests/build_paths.h"

namespace chargen {
namespace {

const std::filesystem::path kHandWritten =
    std::filesystem::path(test::paths::kFilesTestDir) / "hand_written.kchar";

// hand_written.kchar, field by field.
Character handWrittenCharacter() {
    Character c;
    c.identity = {.name = "Quicksilver Wren",
                  .realName = "Marta Kowalczyk",
                  .feet = "5",
                  .inches = "7",
                  .weight = "128 lbs",
                  .eyes = "Grey",
                  .hair = "Auburn",
                  .species = "Mutant",
                  .team = "Nordlicht – Северное сияние"};
    c.abilities = {.intelligence = "8",
                   .strength = "4",
                   .agility = "11",
                   .speed = "13",
                   .durability = "Five",
                   .specialIntelligence = false,
                   .speedForOrder = true};
    auto& s = c.state;
    s.intelligenceCost = 8;
    s.strengthCost = 4;
    s.agilityCost = 14;
    s.speedCost = 21;
    s.durabilityCost = 0;
    s.abilitiesCost = 47;
    s.totalCost = 127;
    s.actions(1) = {.name = "Super Speed",
                    .level = 6,
                    .cost = 30,
                    .number = 18,
                    .advantage1 = "Extended Duration",
                    .advantage2 = "",
                    .disadvantage1 = "",
                    .disadvantage2 = "Limited Use",
                    .card = {.head = "Super Speed\r\nLevel 6\r\nCost: 30 White Stones",
                             .lines = {"Afterimage", "Running on water"}}};
    s.actions(2) = {.name = "Close Combat",
                    .level = 2,
                    .cost = 12,
                    .number = 9,
                    .card = {.head = "Close Combat\r\nLevel 2", .lines = {"Armor Penetration"}}};
    s.actions(5).card.lines = {"Armor Penetration"};
    s.actions(9) = {.name = "Flight",
                    .level = 4,
                    .cost = 24,
                    .number = 12,
                    .advantage1 = "Area Effect",
                    .advantage2 = "Overstrain",
                    .disadvantage1 = "One Target Only",
                    .disadvantage2 = "Concentration",
                    .card = {.head = "Flight", .lines = {}}};
    s.modifiers(1) = {.name = "Prescience",
                      .cost = 11,
                      .level = 2,
                      .card = {.head = "Prescience\r\nLevel 2\r\nCost: 11",
                               .lines = {"Limited Prescience", "For use with Super Speed"}}};
    s.modifiers(8) = {.name = "Armor Penetration",
                      .cost = 3,
                      .level = 1,
                      .card = {.head = "Armor Penetration\r\nCost: 3", .lines = {}}};
    s.challenges(1) = {.text = "Haunted past",
                       .stones = 2,
                       .cardChallenge = "Haunted past",
                       .cardValue = "2",
                       .cardName = ""};
    s.challenges(3) = {.text = "Deadly Enemy",
                       .stones = 3,
                       .cardChallenge = "Deadly Enemy",
                       .cardValue = "3",
                       .cardName = "Agents of «Гроза»"};
    test::tickKnown(c, "Body", 0);
    test::tickKnown(c, "PrescienceLimited");
    test::tickKnown(c, "optreg");
    c.nameBox = "Mastery of \"Speed\"";
    s.actionRange = 25;
    s.closeCombatCount = 1;
    s.closeCombatSlot = 2;
    s.prescienceActionSlot = 1;
    // The file says nothing of the total line, as files written before it was kept do: its total is the
    // sum of its prices, so the line shows it.
    c.totalShown = true;
    return c;
}

TEST(HandWrittenFile, ReadsAsTheCharacterItDescribes) {
    const auto read = readCharacterFile(kHandWritten);
    ASSERT_TRUE(read) << read.problem;
    const auto& c = *read.character;
    const auto expected = handWrittenCharacter();
    // Part by part first, so that a failure says where.
    EXPECT_EQ(c.identity, expected.identity);
    EXPECT_EQ(c.abilities, expected.abilities);
    for (int k = 1; k <= kActionSlots; ++k) {
        EXPECT_EQ(c.state.actions(k), expected.state.actions(k)) << "action slot " << k;
    }
    for (int k = 1; k <= kModifierSlots; ++k) {
        EXPECT_EQ(c.state.modifiers(k), expected.state.modifiers(k)) << "modifier slot " << k;
    }
    for (int k = 1; k <= kChallengeSlots; ++k) {
        EXPECT_EQ(c.state.challenges(k), expected.state.challenges(k)) << "challenge slot " << k;
    }
    EXPECT_EQ(c.options, expected.options);
    EXPECT_EQ(c.nameBox, expected.nameBox);
    EXPECT_EQ(c, expected);
}

TEST(HandWrittenFile, AnOptionsCaptionComesFromTheProgramNotTheFile) {
    const auto read = readCharacterFile(kHandWritten);
    ASSERT_TRUE(read) << read.problem;
    // The file says "Limited Prescience (as I remember it)".
    EXPECT_EQ(read.character->options.caption({"PrescienceLimited"}), "Limited Prescience");
    EXPECT_EQ(read.character->options.caption({"Body", 0}), "Body Travels with You");
    EXPECT_EQ(read.character->options.count(), 3);
}

TEST(HandWrittenFile, KeysTheFormatDoesNotHaveArePassedOver) {
    auto json = nlohmann::json::parse(test::fileBytes(kHandWritten));
    json["comment"] = "Wren, as of the third session";
    json["identity"]["nickname"] = "Wren";
    json["actions"][0]["note"] = {{"by", "the game master"}, {"seen", true}};
    json["modifiers"][7]["card"]["colour"] = 3;
    json["options"][1]["tooltip"] = nullptr;
    json["closeCombat"]["extra"] = {1, 2, 3};

    const auto read = readCharacterText(json.dump(2));
    ASSERT_TRUE(read) << read.problem;
    EXPECT_EQ(*read.character, handWrittenCharacter());
}

TEST(HandWrittenFile, AKeyGivenTwiceCountsWithItsLastValue) {
    auto text = test::fileBytes(kHandWritten);
    const std::string nameBox = "  \"nameBox\": ";
    const auto at = text.find(nameBox);
    ASSERT_NE(at, std::string::npos);
    text.insert(at, nameBox + "\"Mastery of Nothing\",\n");

    const auto read = readCharacterText(text);
    ASSERT_TRUE(read) << read.problem;
    EXPECT_EQ(read.character->nameBox, "Mastery of \"Speed\"");
}

}  // namespace
}  // namespace chargen
