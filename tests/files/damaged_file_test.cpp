// What the reader says of texts and files that are not character files it can open, and that it gives no
// character for them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "file_test_support.h"
#include "unprivileged.h"

namespace chargen {
namespace {

using Json = nlohmann::ordered_json;
using test::writeBytes;

// Feeds readCharacterText and readCharacterFile with damaged input and compares the whole problem
// message, word for word. The texts start either from hand-written JSON or from the file text of a
// full character, which is parsed, damaged in one place, dumped and read again. The cases go from
// the outside in: text that isn't JSON, JSON of another format or version, single damaged fields,
// fields that contradict one another, and last the files the system or the size limit refuses. A
// few accepted inputs stand among them to mark where refusal begins.
std::string fullText() {
    return characterFileText(test::fullCharacter());
}

// The full text cut after so many whole lines and so many bytes of the next.
std::string cutAfterLines(int lines, std::size_t bytes) {
    // The text must hold at least that many line ends. When find() meets none it returns npos, and
    // npos + 1 is 0, so the cut would start over from the beginning.
    const auto text = fullText();
    std::size_t end = 0;
    for (int k = 0; k < lines; ++k) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end + bytes);
}

// A text cut short is said to break off, where it ends; any other fault is placed where it stands. The
// reader's own words never reach the player.
TEST(DamagedCharacterText, TextThatIsNotJsonIsRefusedWithItsLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        std::string where;  // the message after "it is not a character file: "
    };
    // Lines and columns count from 1, and a text that breaks off is placed one past its last
    // character: {"a": tru has 9 characters and ends at column 10. In the case with Cyrillic and
    // Chinese letters the x is the 18th character but the 23rd byte, as three letters take two
    // bytes and one takes three. A carriage return before the line feed starts no line of its own,
    // and the three bytes of the byte order mark are left out, so the comma after the brace is at
    // column 2.
    const Case cases[] = {
        {"a brace where a value belongs", "{\n  \"format\": \"korvath-character\",\n  \"identity\": }\n",
         "something that is not JSON stands at line 3, column 15"},
        {"the end too early", R"({"format": "korvath-character")", "it breaks off at line 1, column 31"},
        {"a word cut short", R"({"a": tru)", "it breaks off at line 1, column 10"},
        {"a text left open", R"({"format": "korv)", "it breaks off at line 1, column 17"},
        {"nothing after an open brace but lines", "{\n\n", "it breaks off at line 3, column 1"},
        {"a line cut in two", cutAfterLines(3, 8), "it breaks off at line 4, column 9"},
        {"a colon missing", "{\"format\" 1}", "something that is not JSON stands at line 1, column 11"},
        {"columns count characters, not bytes", "{\"name\": \"Жук 山\" x}",
         "something that is not JSON stands at line 1, column 18"},
        {"Windows line ends", "{\r\n\"a\": 1,\r\n\"b\": ?\r\n}",
         "something that is not JSON stands at line 3, column 6"},
        // Found at the quote, which cannot follow the first byte of a three-byte character.
        {"a text that is not UTF-8", "{\n\"name\": \"caf\xE9\"}",
         "something that is not JSON stands at line 2, column 14"},
        {"a comment", "// my hero\n{}", "something that is not JSON stands at line 1, column 1"},
        {"text after the object", "{}\n{}", "something that is not JSON stands at line 2, column 1"},
        {"a byte order mark is no column", "\xEF\xBB\xBF{,}",
         "something that is not JSON stands at line 1, column 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readCharacterText(c.text);
        // The two halves of a result are checked together: a refused text gives a problem and no
        // character, not even a partly filled one.
        EXPECT_FALSE(read.character.has_value());
        EXPECT_EQ(read.problem, "it is not a character file: " + c.where);
    }
}

// A message box shows the problem as UTF-8: the message quotes none of the file's bytes that are not, and
// they are shown as U+FFFD in a file's name.
TEST(DamagedCharacterText, AProblemIsValidUtf8EvenWhereTheFileIsNot) {
    // The byte \xE9 counts as one column although it is no valid character: brace, quote, c, a, f
    // and the byte fill columns 1 to 6, and the quote where the fault is noticed is column 7.
    const auto read = readCharacterText("{\"caf\xE9\" 1}");
    EXPECT_EQ(read.problem,
              "it is not a character file: something that is not JSON stands at line 1, column 7");

    test::TempFolder folder;
    // The file is not created, so opening it fails and the message has to quote the name. \xE9
    // announces a three-byte character but r can't continue it, so that one byte becomes U+FFFD
    // and "ros" stays readable.
    const auto missing = readCharacterFile(folder / "h\xE9ros.kchar");
    EXPECT_EQ(missing.problem, "Could not open \"h\uFFFDros.kchar\": No such file or directory");
}

TEST(DamagedCharacterText, WhatIsNotACharacterFileOfThisVersionIsRefused) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;
    };
    // The version is pasted in as raw JSON, without quotes, so that a case can give text, a
    // fraction or a number too large for an int.
    const auto withVersion = [](const std::string& version) {
        return R"({"format": "korvath-character", "version": )" + version + "}";
    };
    // The format is judged before the version, so a file of another format is not called too old
    // or too new. A version above 1 gets the advice to use a newer program, even
    // 18446744073709551615, the largest unsigned 64-bit number; 0 and -1 are plain errors, as no
    // newer program would help. 1.0 is refused although it equals 1, because the JSON library
    // keeps a number with a decimal point as a floating-point one.
    const Case cases[] = {
        {"an empty text", "", "it is empty"},
        {"a list", "[1, 2, 3]", "it is not a character file: its text is a list, not an object"},
        {"a number", "42", "it is not a character file: its text is 42, not an object"},
        {"a text", R"("korvath-character")",
         "it is not a character file: its text is \"korvath-character\", not an object"},
        {"no format", R"({"version": 1, "identity": {}})",
         "it is not a character file: it has no \"format\""},
        {"another format", R"({"format": "korvath-scenario", "version": 1})",
         R"(it is not a character file: its format is "korvath-scenario", not "korvath-character")"},
        {"a format of another case", R"({"format": "Korvath-Character", "version": 1})",
         R"(it is not a character file: its format is "Korvath-Character", not "korvath-character")"},
        {"a format that is not text", R"({"format": 1, "version": 1})",
         "it is not a character file: its format is 1, not \"korvath-character\""},
        {"no version", R"({"format": "korvath-character"})", "version is missing"},
        {"version 2", withVersion("2"),
         "it was saved by a newer version of this program (its format version is 2, and this version reads "
         "1): open it with a newer version"},
        {"a version past 64 bits", withVersion("18446744073709551615"),
         "it was saved by a newer version of this program (its format version is 18446744073709551615, and "
         "this version reads 1): open it with a newer version"},
        {"version as text", withVersion(R"("1")"), "version must be a whole number, not \"1\""},
        {"a fraction", withVersion("1.5"), "version must be a whole number, not 1.5"},
        {"a whole number written as a fraction", withVersion("1.0"),
         "version must be a whole number, not 1.0"},
        {"version 0", withVersion("0"), "version must be 1, not 0"},
        {"a negative version", withVersion("-1"), "version must be 1, not -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readCharacterText(c.text);
        EXPECT_FALSE(read.character.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
}

// A whole file's text damaged in one place.
struct Damage {
    const char* name;
    // Changes the parsed file in place; expectRefused gives it a fresh copy for each case.
    std::function<void(Json&)> damage;
    // The complete message, without the "Could not open" that readCharacterFile puts before it.
    std::string problem;
};

// Taking the array by reference lets the compiler work out N, so a table can grow without a count
// to keep in step.
template <std::size_t N>
void expectRefused(const Damage (&cases)[N]) {
    const auto whole = Json::parse(fullText());
    // Parsing and dumping must not harm the text by themselves. If the undamaged text were
    // refused, the refusals below would prove nothing about the damage.
    ASSERT_TRUE(readCharacterText(whole.dump(2))) << "the undamaged text must read";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so that one damage can't add to the next and change which fault is
        // found first.
        auto json = whole;
        c.damage(json);
        const auto read = readCharacterText(json.dump(2));
        EXPECT_FALSE(read.character.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
}

// A field damaged in an otherwise whole file is named by its path in the file.
TEST(DamagedCharacterText, ADamagedFieldIsNamedByItsPath) {
    // Paths use the file's own indexes, which count from 0. Numbers must fit 16 bits, so 32767 is
    // the largest: 32768 is refused, and 18446744073709551615 must be shown as it stands, not
    // wrapped to -1. Some fields are narrower: the close combat slot goes from 0 to 9 and the
    // budget from 0 to 32766. Types are not converted, so "7" is no number and 1 is no flag. The
    // long text keeps its first 35 characters, which with three dots and two quotes makes 40.
    const Damage cases[] = {
        // Missing
        {"no identity", [](Json& j) { j.erase("identity"); }, "identity is missing"},
        {"no name", [](Json& j) { j["identity"].erase("name"); }, "identity.name is missing"},
        {"no feet", [](Json& j) { j["identity"]["height"].erase("feet"); },
         "identity.height.feet is missing"},
        {"no card lines", [](Json& j) { j["actions"][3]["card"].erase("lines"); },
         "actions[3].card.lines is missing"},
        {"no stones", [](Json& j) { j["challenges"][4].erase("stones"); }, "challenges[4].stones is missing"},
        {"no name box", [](Json& j) { j.erase("nameBox"); }, "nameBox is missing"},
        {"no options", [](Json& j) { j.erase("options"); }, "options is missing"},
        {"no prescience slot", [](Json& j) { j.erase("prescienceActionSlot"); },
         "prescienceActionSlot is missing"},
        {"no option index", [](Json& j) { j["options"][2].erase("index"); }, "options[2].index is missing"},
        // Of the wrong type
        {"identity a list", [](Json& j) { j["identity"] = Json::array(); },
         "identity must be an object, not a list"},
        {"a number for text", [](Json& j) { j["identity"]["height"]["feet"] = 6; },
         "identity.height.feet must be text, not 6"},
        {"null for text", [](Json& j) { j["abilities"]["speed"] = nullptr; },
         "abilities.speed must be text, not null"},
        {"text for a number", [](Json& j) { j["actions"][3]["level"] = "7"; },
         "actions[3].level must be a whole number, not \"7\""},
        {"a fraction for a number", [](Json& j) { j["costs"]["agility"] = 2.5; },
         "costs.agility must be a whole number, not 2.5"},
        {"true for a number", [](Json& j) { j["actionRange"] = true; },
         "actionRange must be a whole number, not true"},
        {"a number for a flag", [](Json& j) { j["abilities"]["specialIntelligence"] = 1; },
         "abilities.specialIntelligence must be true or false, not 1"},
        {"text for a flag", [](Json& j) { j["abilities"]["speedForOrderOfActions"] = "yes"; },
         "abilities.speedForOrderOfActions must be true or false, not \"yes\""},
        {"a slot that is not an object", [](Json& j) { j["modifiers"][0] = nullptr; },
         "modifiers[0] must be an object, not null"},
        {"a card line that is not text", [](Json& j) { j["actions"][1]["card"]["lines"][2] = 5; },
         "actions[1].card.lines[2] must be text, not 5"},
        {"card lines as one text", [](Json& j) { j["modifiers"][2]["card"]["lines"] = "X-Ray Vision"; },
         "modifiers[2].card.lines must be a list, not \"X-Ray Vision\""},
        {"options as an object", [](Json& j) { j["options"] = Json::object(); },
         "options must be a list, not an object"},
        {"an option that is a text", [](Json& j) { j["options"][0] = "VisX"; },
         "options[0] must be an object, not \"VisX\""},
        {"an option's index as text", [](Json& j) { j["options"][1]["index"] = "1"; },
         "options[1].index must be a whole number, not \"1\""},
        {"a long text is cut short in the message",
         [](Json& j) { j["costs"]["speed"] = "ten white stones and four red ones, as I worked it out"; },
         "costs.speed must be a whole number, not \"ten white stones and four red ones,...\""},
        // Out of range
        {"above 16 bits", [](Json& j) { j["actions"][3]["level"] = 40000; },
         "actions[3].level must be from -32768 to 32767, not 40000"},
        {"just above 16 bits", [](Json& j) { j["costs"]["total"] = 32768; },
         "costs.total must be from -32768 to 32767, not 32768"},
        {"below 16 bits", [](Json& j) { j["costs"]["total"] = -32769; },
         "costs.total must be from -32768 to 32767, not -32769"},
        {"far past 64 bits", [](Json& j) { j["challenges"][2]["stones"] = 18446744073709551615ULL; },
         "challenges[2].stones must be from -32768 to 32767, not 18446744073709551615"},
        {"close combat slot 10", [](Json& j) { j["closeCombat"]["slot"] = 10; },
         "closeCombat.slot must be from 0 to 9, not 10"},
        {"a budget below none", [](Json& j) { j["costs"]["budget"] = -3; },
         "costs.budget must be from 0 to 32766, not -3"},
        {"a budget past the most white stones", [](Json& j) { j["costs"]["budget"] = 32767; },
         "costs.budget must be from 0 to 32766, not 32767"},
        {"a budget as text", [](Json& j) { j["costs"]["budget"] = "12"; },
         "costs.budget must be a whole number, not \"12\""},
        {"close combat slot -1", [](Json& j) { j["closeCombat"]["slot"] = -1; },
         "closeCombat.slot must be from 0 to 9, not -1"},
        // Slot lists of the wrong length
        {"eight actions", [](Json& j) { j["actions"].erase(8); }, "actions must list 9 action slots, not 8"},
        {"ten actions", [](Json& j) { j["actions"].push_back(j["actions"][0]); },
         "actions must list 9 action slots, not 10"},
        {"nine modifiers", [](Json& j) { j["modifiers"].push_back(j["modifiers"][0]); },
         "modifiers must list 8 modifier slots, not 9"},
        {"no challenges", [](Json& j) { j["challenges"] = Json::array(); },
         "challenges must list 5 challenge slots, not 0"},
        {"three advantages", [](Json& j) { j["actions"][2]["advantages"].push_back("Overstrain"); },
         "actions[2].advantages must list 2 advantages, not 3"},
        {"one disadvantage", [](Json& j) { j["actions"][6]["disadvantages"].erase(1); },
         "actions[6].disadvantages must list 2 disadvantages, not 1"},
        // Options the program does not have
        {"an unknown control", [](Json& j) { j["options"][1]["control"] = "chkFlying"; },
         "options[1] names the option \"chkFlying\", which this program does not have"},
        {"a known control with an index it does not have", [](Json& j) { j["options"][0]["index"] = 7; },
         "options[0] names the option \"Body\" with index 7, which this program does not have"},
        {"an indexed control without its index", [](Json& j) { j["options"][0]["index"] = -1; },
         "options[0] names the option \"Body\", which this program does not have"},
        {"a control in another case", [](Json& j) { j["options"][5]["control"] = "visx"; },
         "options[5] names the option \"visx\", which this program does not have"},
    };
    // In the slot list cases the entries themselves are sound: the added slot is a copy of slot 0,
    // so the count is the one thing wrong. The lists have fixed lengths, and a short one is
    // refused rather than filled up with free slots. An option is known by its control and index
    // together, letter case included; -1 stands for no index, and the message then leaves the
    // index out.
    expectRefused(cases);
}

// Makes an option entry as the file holds it, for a control without an index. The JSON library
// turns a braced list of pairs that each begin with text into an object, so this is no list of
// lists.
Json option(const char* control, const char* caption) {
    return {{"control", control}, {"index", -1}, {"caption", caption}};
}

// Each key of these files is as it should be, but together they say what the program never writes.
TEST(DamagedCharacterText, WhatNoSingleKeyShowsIsRefused) {
    // Each entry added here would be accepted alone; what is wrong is its company or the name it
    // refers to. Challenge names must match the table to the letter, so another case or a lost
    // space at the end is refused rather than mended.
    const Damage cases[] = {
        // The full character selects "Regular" of the Healing Factor panel.
        {"two option buttons of one group",
         [](Json& j) { j["options"].push_back(option("optadvanced", "Advanced")); },
         R"(both "Regular" and "Advanced" are selected, but only one of them can be)"},
        {"named in the program's order, whatever the file's",
         [](Json& j) {
             // Bad Luck is added before Good Luck, yet the message names Good Luck first. The
             // order therefore comes from the program's own list of options.
             j["options"].push_back(option("optbad", "Bad Luck"));
             j["options"].push_back(option("optgood", "Good Luck"));
         },
         R"(both "Good Luck" and "Bad Luck" are selected, but only one of them can be)"},
        {"three of one group",
         [](Json& j) {
             // Added in reverse, and with the control's name as the caption. The message still
             // names the first two in the program's order and calls them "+1 Weapons" and "+2
             // Weapons", so it takes the captions from the program and not from the file.
             for (const auto* bone : {"Bone3", "Bone2", "Bone1"}) {
                 j["options"].push_back(option(bone, bone));
             }
         },
         R"(both "+1 Weapons" and "+2 Weapons" are selected, but only one of them can be)"},
        {"a card of a challenge the program does not have",
         [](Json& j) { j["challenges"][0]["card"]["challenge"] = "Tax audit"; },
         R"(challenges[0].card.challenge names "Tax audit", which is no challenge this program has)"},
        {"a challenge in another case",
         [](Json& j) { j["challenges"][4]["card"]["challenge"] = "Haunted Past"; },
         R"(challenges[4].card.challenge names "Haunted Past", which is no challenge this program has)"},
        {"a challenge without the table's last space",
         [](Json& j) { j["challenges"][2]["card"]["challenge"] = "Power is painful to use"; },
         R"(challenges[2].card.challenge names "Power is painful to use", which is no challenge this )"
         "program has"},
        // A field of the wrong type is found first, wherever it is.
        {"an unknown challenge and a damaged field after it",
         [](Json& j) {
             // Two faults at once: the unknown challenge stands earlier in the file, but the type
             // fault is the one reported. The checks across fields wait until every field has been
             // read with its right type.
             j["challenges"][0]["card"]["challenge"] = "Tax audit";
             j["prescienceActionSlot"] = "1";
         },
         R"(prescienceActionSlot must be a whole number, not "1")"},
    };
    expectRefused(cases);
}

// The option buttons of different groups, the challenges of the table and a card naming none are what
// the window writes.
TEST(DamagedCharacterText, OptionButtonsOfOtherGroupsAndTheTablesChallengesAreRead) {
    auto json = Json::parse(fullText());
    // The full character already has optreg selected, so these make four selected buttons of four
    // different groups. A check that allowed one button in the whole file would refuse them.
    for (const auto* button : {"healmed1", "optgood", "Bone2"}) {
        json["options"].push_back(option(button, ""));
    }
    // The space at the end belongs to the table's name; without it the same challenge is refused
    // in the test above.
    json["challenges"][1]["card"]["challenge"] = "Power is painful to use ";
    // An empty name is what a card without a challenge holds, so it must not be looked up in the
    // table.
    json["challenges"][2]["card"]["challenge"] = "";
    const auto read = readCharacterText(json.dump(2));
    ASSERT_TRUE(read) << read.problem;
    // The file gave an empty caption for Bone2, and the caption read back is the program's own.
    EXPECT_EQ(read.character->options.caption({"Bone2"}), "+2 Weapons");
    EXPECT_TRUE(read.character->options.isSet({"optreg"}));
    EXPECT_TRUE(read.character->options.isSet({"healmed1"}));
    // Index 1 of the file's list is slot 2 of the record.
    EXPECT_EQ(read.character->state.challenges(2).cardChallenge, "Power is painful to use ");
}

// Very deep nesting is JSON, just not a character file; it must not exhaust the stack.
TEST(DamagedCharacterText, DeepNestingIsRefusedCalmly) {
    // Brackets both ways make 1,000,000 bytes, which is less than the 1 MiB a file may have, so a
    // real file could be nested as deep. A reader that called itself once for each level would run
    // out of stack here.
    const std::size_t depth = 500000;
    const auto text = std::string(depth, '[') + std::string(depth, ']');
    const auto read = readCharacterText(text);
    // The message calls the text a list, so the outermost bracket is enough to settle the matter.
    EXPECT_EQ(read.problem, "it is not a character file: its text is a list, not an object");
}

// Tries a real open, because stat() can succeed on a file that the process has no right to read.
bool opensForReading(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
    }
    return fd >= 0;
}

TEST(DamagedCharacterFile, FilesThatCannotBeOpenedAreRefusedByName) {
    test::TempFolder folder;
    // One byte past the limit. The content is blanks, which is no JSON either, so the message
    // about the size also shows that the size is checked first.
    writeBytes(folder / "big.kchar", std::string(kCharacterFileLimit + 1, ' '));
    writeBytes(folder / "empty.kchar", "");
    writeBytes(folder / "list.kchar", "[]\n");
    auto challenged = Json::parse(fullText());
    challenged["challenges"][3]["card"]["challenge"] = "Tax audit";
    writeBytes(folder / "challenge.kchar", challenged.dump(2));
    std::filesystem::create_directory(folder / "folder.kchar");
    // Opening a named pipe for reading normally waits until someone opens it for writing, and
    // nobody does here. The reader must find out what the path is without waiting, or this test
    // would hang.
    ASSERT_EQ(::mkfifo((folder / "pipe.kchar").c_str(), 0644), 0);

    struct Case {
        std::filesystem::path path;
        std::string problem;
    };
    // Messages quote the file name without its folder. The path that ends in a slash has no file
    // name, so it is quoted whole. Using big.kchar as if it were a folder gives the system's "Not
    // a directory", which is another error than the one for a folder that is missing. The last two
    // cases show that problems found in the text get the same opening with the file's name.
    const Case cases[] = {
        {folder / "big.kchar",
         "Could not open \"big.kchar\": it is larger than 1 MiB (1048576 bytes), too large for a character "
         "file"},
        {folder / "missing.kchar", "Could not open \"missing.kchar\": No such file or directory"},
        {folder / "no such folder" / "hero.kchar",
         "Could not open \"hero.kchar\": No such file or directory"},
        {folder / "big.kchar" / "hero.kchar", "Could not open \"hero.kchar\": Not a directory"},
        {folder / "folder.kchar", "Could not open \"folder.kchar\": it is a folder, not a file"},
        {folder.path() / "",
         "Could not open \"" + (folder.path() / "").string() + "\": it is a folder, not a file"},
        {folder / "pipe.kchar", "Could not open \"pipe.kchar\": it is not a regular file"},
        {folder / "empty.kchar", "Could not open \"empty.kchar\": it is empty"},
        {folder / "list.kchar",
         "Could not open \"list.kchar\": it is not a character file: its text is a list, not an object"},
        {folder / "challenge.kchar",
         "Could not open \"challenge.kchar\": challenges[3].card.challenge names \"Tax audit\", which is no "
         "challenge this program has"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto read = readCharacterFile(c.path);
        EXPECT_FALSE(read.character.has_value());
        EXPECT_EQ(read.problem, c.problem);
    }
}

TEST(DamagedCharacterFile, AFileOfExactlyTheLimitIsRead) {
    test::TempFolder folder;
    auto text = fullText();
    // Needed for the subtraction below: the sizes are unsigned, so a text already past the limit
    // would make the number of spaces wrap round to a huge one.
    ASSERT_LT(text.size(), kCharacterFileLimit);
    // The text ends in a brace and a line feed, so size() - 2 is the place just before that brace,
    // where JSON allows blanks.
    text.insert(text.size() - 2, kCharacterFileLimit - text.size(), ' ');  // spaces before the last brace
    ASSERT_EQ(text.size(), kCharacterFileLimit);
    writeBytes(folder / "hero.kchar", text);

    const auto read = readCharacterFile(folder / "hero.kchar");
    ASSERT_TRUE(read) << read.problem;
    // The limit itself is still allowed, and the blanks change nothing in the character read.
    EXPECT_EQ(*read.character, withoutWorkingFields(test::fullCharacter()));
}

// A file whose size the system gives as 0 but that reads on and on, as a file that grows while it is read
// does: the reader stops at the limit. The system's page map of a process is such a file.
TEST(DamagedCharacterFile, AFileThatGrowsPastTheLimitWhileReadIsRefused) {
    const std::filesystem::path pageMap = "/proc/self/pagemap";
    struct stat info {};
    // Each condition is needed for the test to mean something: the file must exist, must claim a
    // size of 0, and must open for this process. Where one fails the test is skipped, since a
    // refusal would then have another cause.
    if (::stat(pageMap.c_str(), &info) != 0 || info.st_size != 0 || !opensForReading(pageMap)) {
        GTEST_SKIP() << "this system has no readable " << pageMap << " reported as empty";
    }
    // A check of the reported size alone would let this file pass, so the reader has to count the
    // bytes as they come in.
    const auto read = readCharacterFile(pageMap);
    EXPECT_FALSE(read.character.has_value());
    EXPECT_EQ(read.problem,
              "Could not open \"pagemap\": it is larger than 1 MiB (1048576 bytes), too large for a "
              "character file");
}

TEST(DamagedCharacterFile, AnUnreadableFileIsRefusedWithTheSystemsReason) {
    test::TempFolder folder;
    const auto file = folder / "locked.kchar";
    writeBytes(file, fullText());
    // The permissions go after the text is written, and the text is a whole character, so that the
    // missing right to read is the one reason left for a refusal.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Root reads a file whatever its mode, so the read runs through asUnprivileged. The lambda
    // gives back text in either case, and a read that succeeds by mistake shows up as "a character
    // was read" in the comparison.
    const auto problem = test::asUnprivileged(folder.path(), [&] {
        const auto read = readCharacterFile(file);
        return read ? "a character was read" : read.problem;
    });
    EXPECT_EQ(problem, "Could not open \"locked.kchar\": Permission denied");
}

}  // namespace
}  // namespace chargen
