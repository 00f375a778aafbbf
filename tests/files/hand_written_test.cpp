// hand_written.kchar was written by hand from docs/file-format.md, not by the program: reading it checks
// that the program still reads the format as the document describes it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "file_test_support.h"
#include "tests/build_paths.h"

namespace chargen {
namespace {

// Checks the character reader against one file on disk, kept next to the tests, by building the
// same character in code and comparing the two. The first two tests read the file by its path; the
// last two load its bytes, alter the text in memory and read that, so the file itself stays
// unchanged. The path and handWrittenCharacter() are what the tests share. A change to the file
// must therefore be matched in that function.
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

// The JSON examples of docs/file-format.md, each as the page has it between its fences.
std::vector<std::string> formatPageExamples() {
    const auto page =
        test::fileBytes(std::filesystem::path(test::paths::kSourceDir) / "docs" / "file-format.md");
    const std::string open = "```json\n";
    std::vector<std::string> examples;
    for (auto at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        const auto end = page.find("```", at);
        examples.push_back(page.substr(at, end - at));
    }
    return examples;
}

// The page's example is the hand-written file, so that it reads as the character above; and every example
// on the page opens.
TEST(HandWrittenFile, ThePagesExamplesAreTheFileAndOpen) {
    const auto examples = formatPageExamples();
    ASSERT_FALSE(examples.empty());
    EXPECT_EQ(examples.front(), test::fileBytes(kHandWritten));
    for (const auto& example : examples) {
        const auto read = readCharacterText(example);
        EXPECT_TRUE(read) << read.problem;
    }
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

// The hand-written text with one edit: the first place that reads `find` reads `replace` instead.
std::string editedText(std::string_view find, std::string_view replace) {
    auto text = test::fileBytes(kHandWritten);
    const auto at = text.find(find);
    if (at == std::string::npos) {
        throw std::logic_error("the hand-written file has no " + std::string(find));
    }
    return text.replace(at, find.size(), replace);
}

const std::string kDigits400 = "1" + std::string(399, '0');

struct Edit {
    const char* name;
    std::string find;
    std::string replace;
};

// JSON allows any number, and the format has no key for these, or a later one that counts.
TEST(HandWrittenFile, NumbersBeyondADoubleWhereTheFormatHasNoKeyArePassedOver) {
    const std::string nameBox = "  \"nameBox\": ";
    const Edit cases[] = {
        {"an exponent past a double's", nameBox, "  \"comment\": 1e400,\n" + nameBox},
        {"a negative one, the exponent in capitals", nameBox, "  \"comment\": -1E400,\n" + nameBox},
        {"a whole number of 400 digits", nameBox, "  \"comment\": -" + kDigits400 + ",\n" + nameBox},
        {"several, in a list and an object", nameBox,
         "  \"comment\": [1e400, 0.5, {\"deep\": [2.5e999999]}, true, null],\n" + nameBox},
        {"after texts that read the same, a key's among them", nameBox,
         R"(  "1e400": "1e400 \" 1e400", "note": 1e400,)"
         "\n" +
             nameBox},
        {"a number too small for a double, which reads as 0", nameBox, "  \"comment\": 1e-400,\n" + nameBox},
        {"a key given twice, the earlier value beyond a double", nameBox, nameBox + "-1E400,\n" + nameBox},
        {"the same within an object", R"("weight": )", R"("weight": 1e400, "weight": )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readCharacterText(editedText(c.find, c.replace));
        ASSERT_TRUE(read) << read.problem;
        EXPECT_EQ(*read.character, handWrittenCharacter());
    }
}

// Where the format has the key, such a number is refused in the program's words, quoted as written.
TEST(HandWrittenFile, NumbersBeyondADoubleWhereTheFormatHasTheKeyAreRefused) {
    const auto cut = kDigits400.substr(0, 36) + "...";
    const Edit cases[] = {
        {"a fraction for a whole number", "\"prescienceActionSlot\": 1", "\"prescienceActionSlot\": 1e400"},
        {"a whole number out of range", "\"actionRange\": 25", "\"actionRange\": -" + kDigits400},
        {"an option index beyond any", "\"index\": 0", "\"index\": " + kDigits400},
        {"a number for a text", R"("eyes": "Grey")", R"("eyes": -1E400)"},
        {"the later of a key given twice", R"("nameBox": )", R"("nameBox": "", "nameBox": 9e999, "x": )"},
        {"a version of 400 digits", "\"version\": 1", "\"version\": " + kDigits400},
        {"a version below any", "\"version\": 1", "\"version\": -" + kDigits400},
        {"a version with an exponent", "\"version\": 1", "\"version\": 1e400"},
    };
    const std::string problems[] = {
        "prescienceActionSlot must be a whole number, not 1e400",
        "actionRange must be from -32768 to 32767, not -" + kDigits400.substr(0, 35) + "...",
        "options[0] names the option \"Body\" with index " + cut + ", which this program does not have",
        "identity.eyes must be text, not -1E400",
        "nameBox must be text, not 9e999",
        "it was saved by a newer version of this program (its format version is " + cut +
            ", and this version reads 1): open it with a newer version",
        "version must be 1, not -" + kDigits400.substr(0, 35) + "...",
        "version must be a whole number, not 1e400",
    };
    static_assert(std::size(cases) == std::size(problems));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const auto read = readCharacterText(editedText(cases[k].find, cases[k].replace));
        EXPECT_FALSE(read.character.has_value());
        EXPECT_EQ(read.problem, problems[k]);
    }
}

// A text that is no character file, or no JSON, is refused as it would be with any other number there.
TEST(HandWrittenFile, NumbersBeyondADoubleInTextsThatAreNotCharacterFiles) {
    EXPECT_EQ(readCharacterText("1e400").problem,
              "it is not a character file: its text is 1e400, not an object");
    EXPECT_EQ(readCharacterText("[1e400]").problem,
              "it is not a character file: its text is a list, not an object");
    // A fault after such a number is placed as after any other number: the number the reader is given in
    // its stead takes as many bytes, up to the place of the fault.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\": 1e400 x}", "something that is not JSON stands at line 1, column 13"},
        {"{\"a\": -1E400\n  , x}", "something that is not JSON stands at line 2, column 5"},
        // A 0 of the file's own, and a text that reads as the number given in its stead.
        {"[1e400, 0     x]", "something that is not JSON stands at line 1, column 15"},
        {"[1e400, \"0     \" x]", "something that is not JSON stands at line 1, column 18"},
        {"[1e400, 1e999, tru]", "something that is not JSON stands at line 1, column 19"},
        {"[1e400, 1e999", "it breaks off at line 1, column 14"},
    };
    for (const auto& [text, where] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readCharacterText(text).problem, "it is not a character file: " + where);
    }
}

}  // namespace
}  // namespace chargen
