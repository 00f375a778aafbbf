// Every file the program writes opens again: a character whose text Open would refuse is not saved, and
// the file at the path is left as it was, or not made at all.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "file_test_support.h"

namespace chargen {
namespace {

using test::fileBytes;
using test::writeBytes;

const std::string kOldText = "the file as it was before the save\n";

// A character opened from a file packed on one line, which is under the limit; the program's own layout
// gives each of its many empty card lines a line of its own, and grows it past the limit.
Character openedFromPackedFile(const test::TempFolder& folder) {
    auto character = test::fullCharacter();
    character.state.actions(1).card.lines.assign(120000, "");
    const auto packed = nlohmann::json::parse(characterFileText(character)).dump();
    EXPECT_LT(packed.size(), kCharacterFileLimit / 2);
    const auto file = folder / "packed.kchar";
    writeBytes(file, packed);
    auto read = readCharacterFile(file);
    EXPECT_TRUE(read) << read.problem;
    std::filesystem::remove(file);
    return read ? *read.character : character;
}

using MakeCharacter = std::function<Character(const test::TempFolder&)>;

// The full character with one change.
MakeCharacter fullWith(const std::function<void(Character&)>& change) {
    return [change](const test::TempFolder&) {
        auto c = test::fullCharacter();
        change(c);
        return c;
    };
}

TEST(SaveRefused, WhatOpenWouldRefuseIsNotWritten) {
    struct Case {
        const char* name;
        MakeCharacter character;
        std::string problem;
    };
    const std::string tooLarge =
        "Could not save \"hero.kchar\": it would be larger than 1 MiB (1048576 bytes), too large for a "
        "character file";
    const std::string wouldNotOpen = R"(Could not save "hero.kchar": it would not open again: )";
    const Case cases[] = {
        {"a team name of 1.1 million characters",
         fullWith([](Character& c) { c.identity.team.assign(1100000, 'x'); }), tooLarge},
        {"a packed file that the program's layout grows past the limit", openedFromPackedFile, tooLarge},
        // The window never makes these; a character that holds one all the same is not written.
        {"two option buttons of one group",  // "Regular" of the Healing Factor panel is selected
         fullWith([](Character& c) { test::tickKnown(c, "optadvanced"); }),
         wouldNotOpen + R"(both "Regular" and "Advanced" are selected, but only one of them can be)"},
        {"an option the program does not have", fullWith([](Character& c) {
             c.options = {};
             c.options.tick({"chkFlying", -1}, "Flying");
         }),
         wouldNotOpen + "options[0] names the option \"chkFlying\", which this program does not have"},
        {"a challenge card of no challenge",
         fullWith([](Character& c) { c.state.challenges(2).cardChallenge = "Tax audit"; }),
         wouldNotOpen +
             "challenges[1].card.challenge names \"Tax audit\", which is no challenge this program has"},
        {"a close combat slot past the last action",
         fullWith([](Character& c) { c.state.closeCombatSlot = 10; }),
         wouldNotOpen + "closeCombat.slot must be from 0 to 9, not 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool oldFile : {true, false}) {
            SCOPED_TRACE(oldFile ? "over a file" : "to a new file");
            test::TempFolder folder;
            const auto file = folder / "hero.kchar";
            const auto character = c.character(folder);
            if (oldFile) {
                writeBytes(file, kOldText);
            }
            EXPECT_EQ(saveCharacterFile(file, character), c.problem);
            if (oldFile) {
                EXPECT_EQ(fileBytes(file), kOldText);
            }
            EXPECT_EQ(folder.names(),
                      oldFile ? std::vector<std::string>{"hero.kchar"} : std::vector<std::string>{});
        }
    }
}

// The limit is the reader's, to the byte: a text of exactly the limit is written and opens.
TEST(SaveRefused, ATextOfExactlyTheLimitIsSavedAndOpensAndOneByteMoreIsNot) {
    auto character = test::fullCharacter();
    character.identity.team.clear();
    const auto base = characterFileText(character).size();
    character.identity.team.assign(kCharacterFileLimit - base, 'x');
    ASSERT_EQ(characterFileText(character).size(), kCharacterFileLimit);

    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    const auto read = readCharacterFile(file);
    ASSERT_TRUE(read) << read.problem;
    EXPECT_EQ(*read.character, withoutWorkingFields(character));

    const auto saved = fileBytes(file);
    character.identity.team += 'x';
    EXPECT_EQ(saveCharacterFile(file, character),
              "Could not save \"hero.kchar\": it would be larger than 1 MiB (1048576 bytes), too large for "
              "a character file");
    EXPECT_EQ(fileBytes(file), saved);
}

}  // namespace
}  // namespace chargen
