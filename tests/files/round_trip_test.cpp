// A character written to its file text and read back is the same character, and writes the same bytes.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "file_test_support.h"

namespace chargen {

// A character in a failed comparison, as its file would show it.
void PrintTo(const Character& c, std::ostream* out) {
    // GoogleTest finds PrintTo through the namespace of Character, so it must stay outside the
    // unnamed namespace below. Writing the file text can throw, for example on a text that is not
    // UTF-8; catching that here keeps the report of a failed comparison from failing itself.
    try {
        *out << "\n" << characterFileText(c);
    } catch (const std::exception& error) {
        *out << "(a character whose file could not be written: " << error.what() << ")";
    }
}

namespace {

using test::fullCharacter;
using test::tickKnown;

constexpr auto kLow = std::numeric_limits<std::int16_t>::min();
constexpr auto kHigh = std::numeric_limits<std::int16_t>::max();

// Texts a user can type or paste, and a few no user types but a text may hold.
const std::vector<std::string>& strangeTexts() {
    // The "nul" entry gives its length, 3 + 1 + 6 = 10 bytes, because a string built from the bare
    // literal would end at the zero byte. The entry that looks like a file of its own must come
    // back as plain text.
    static const std::vector<std::string> texts = {
        "Жанна д’Арк",
        "山田 太郎",
        "مرحبا بالعالم",
        "🦸‍♀️ Zwölf Ω",
        "e\u0301 combining, \u202Eright-to-left override",
        R"("quoted" \ back\slash /slash)",
        "first line\r\nsecond line\r\n",
        "\n\r\t\x01\x1f\x7f",
        std::string("nul\0inside", 10),
        "",
        "\xF4\x8F\xBF\xBF last code point, \xEF\xBF\xBF and \xED\x9F\xBF",
        R"({"format": "korvath-character"})",
        std::string(60000, 'x') + "\xCE\xA9",
    };
    return texts;
}

Character emptyCharacter() {
    return {};
}

// Every text field of a full character holds one of the strange texts, each in turn.
Character strangeCharacter() {
    auto c = fullCharacter();
    std::size_t next = 0;
    const auto strange = [&next] { return strangeTexts()[next++ % strangeTexts().size()]; };
    for (auto* text : {&c.identity.name, &c.identity.realName, &c.identity.feet, &c.identity.inches,
                       &c.identity.weight, &c.identity.eyes, &c.identity.hair, &c.identity.species,
                       &c.identity.team, &c.abilities.intelligence, &c.abilities.strength,
                       &c.abilities.agility, &c.abilities.speed, &c.abilities.durability, &c.nameBox}) {
        *text = strange();
    }
    for (auto& a : c.state.actions) {
        for (auto* text :
             {&a.name, &a.advantage1, &a.advantage2, &a.disadvantage1, &a.disadvantage2, &a.card.head}) {
            *text = strange();
        }
        a.card.lines = {strange(), strange(), strange()};
    }
    for (auto& m : c.state.modifiers) {
        m.name = strange();
        m.card.head = strange();
        m.card.lines = {strange(), strange()};
    }
    // A card names a challenge of the program's table, letter for letter; the rest is as typed.
    for (auto& ch : c.state.challenges) {
        for (auto* text : {&ch.text, &ch.cardValue, &ch.cardName}) {
            *text = strange();
        }
    }
    c.state.challenges(2).cardChallenge = "Power is painful to use ";  // the table's own last space
    return c;
}

// Every number at one end of the 16-bit range or the other, and the close combat slot at its highest.
Character extremeCharacter() {
    auto c = fullCharacter();
    auto& s = c.state;
    bool high = false;
    const auto next = [&high] { return (high = !high) ? kHigh : kLow; };
    for (auto* number : {&s.abilitiesCost, &s.intelligenceCost, &s.strengthCost, &s.agilityCost, &s.speedCost,
                         &s.durabilityCost, &s.actionRange, &s.closeCombatCount, &s.totalCost}) {
        *number = next();
    }
    for (auto& a : s.actions) {
        a.level = next();
        a.cost = next();
        a.number = next();
    }
    for (auto& m : s.modifiers) {
        m.level = next();
        m.cost = next();
    }
    for (auto& ch : s.challenges) {
        ch.stones = next();
    }
    s.closeCombatSlot = kActionSlots;
    s.budget = kMostBudgetWhiteStones * 3;
    // An answer that named no action is kept as it was typed.
    s.prescienceActionSlot = kLow;
    return c;
}

// Free slots that still carry what was left in them: an action card with only a line added to it, a
// level and price left behind, a challenge's card from before it was cleared.
Character freeSlotsCharacter() {
    Character c;
    auto& s = c.state;
    s.actions(2).card.lines = {"Armor Penetration"};
    s.actions(9).level = 3;
    s.actions(9).card.head = "Flight\r\nLevel 3";
    s.actions(5).advantage2 = "Overstrain";
    s.modifiers(1).card.lines = {"X-Ray Vision", ""};
    s.modifiers(8).cost = -4;
    s.challenges(5).stones = 4;
    s.challenges(5).cardChallenge = "Deadly Enemy";
    s.challenges(5).cardValue = "4";
    s.challenges(5).cardName = "Agents of the Crown";
    s.closeCombatCount = 2;
    s.closeCombatSlot = 0;
    s.prescienceActionSlot = 12;
    return c;
}

// Every check box of the program ticked, and of each group's option buttons the first or the last.
Character everyTickCharacter(bool lastButton) {
    Character c;
    std::map<std::string_view, const OptionControlRow*> selected;
    for (const auto& option : optionControls()) {
        if (option.kind == OptionKind::CheckBox) {
            tickKnown(c, option.name, option.index);
        } else if (lastButton || !selected.contains(option.group)) {
            selected[option.group] = &option;
        }
    }
    for (const auto& [group, option] : selected) {
        tickKnown(c, option->name, option->index);
    }
    return c;
}

// A label for failure messages and the function that makes the character. Storing the function
// means nothing is built until a test asks for it, and each test gets a fresh copy to change.
struct RoundTrip {
    const char* name;
    std::function<Character()> make;
};

const RoundTrip kRoundTrips[] = {
    {"empty", emptyCharacter},
    {"full", fullCharacter},
    {"strange texts", strangeCharacter},
    {"16-bit extremes", extremeCharacter},
    {"free slots with cards", freeSlotsCharacter},
    {"every check box, each group's first option button", [] { return everyTickCharacter(false); }},
    {"every check box, each group's last option button", [] { return everyTickCharacter(true); }},
};

TEST(CharacterFileRoundTrip, ReadsBackTheSameCharacterAndWritesTheSameBytes) {
    for (const auto& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        auto character = trip.make();
        test::dirtyWorkingFields(character);

        const auto text = characterFileText(character);
        const auto read = readCharacterText(text);
        ASSERT_TRUE(read) << read.problem;
        EXPECT_EQ(*read.character, withoutWorkingFields(character));
        EXPECT_EQ(characterFileText(*read.character), text);
        // The working fields leave no trace in the file.
        EXPECT_EQ(characterFileText(withoutWorkingFields(character)), text);
    }
}

TEST(CharacterFileRoundTrip, TheTextOpensWithItsFormatAndVersionAndEndsWithANewline) {
    for (const auto& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        const auto text = characterFileText(trip.make());
        // Compares the exact opening bytes, so the order of these two keys, the two-space indent
        // and the line breaks are all part of what is checked.
        EXPECT_TRUE(text.starts_with("{\n  \"format\": \"korvath-character\",\n  \"version\": 1,\n")) << text;
        EXPECT_TRUE(text.ends_with("}\n"));
    }
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The newline that ends the text adds no empty line to the result. Line breaks inside a value,
    // as in the card heads, are escaped in JSON and so do not split it.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// One value changed is one line changed, so that two saves of a character compare well line by line.
TEST(CharacterFileRoundTrip, OneChangedValueChangesOneLine) {
    struct Change {
        const char* name;
        std::function<void(Character&)> change;
        std::string line;  // the changed line as it reads afterwards
    };
    const Change changes[] = {
        {"name", [](Character& c) { c.identity.name = "Nightingale"; }, R"(    "name": "Nightingale",)"},
        {"inches", [](Character& c) { c.identity.inches = "10"; }, R"(      "inches": "10")"},
        {"a flag", [](Character& c) { c.abilities.speedForOrder = false; },
         R"(    "speedForOrderOfActions": false)"},
        {"an action's price", [](Character& c) { c.state.actions(4).cost = 77; }, R"(      "cost": 77,)"},
        {"a modifier card line", [](Character& c) { c.state.modifiers(8).card.lines[1] = "Sonic Vision"; },
         R"(          "Sonic Vision")"},
        {"a challenge's stones", [](Character& c) { c.state.challenges(1).stones = 6; },
         R"(      "stones": 6,)"},
        {"the close combat slot", [](Character& c) { c.state.closeCombatSlot = 8; }, R"(    "slot": 8)"},
        {"no budget", [](Character& c) { c.state.budget = 0; }, R"(    "budget": 0)"},
    };
    const auto before = linesOf(characterFileText(fullCharacter()));
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        auto character = fullCharacter();
        change.change(character);
        const auto after = linesOf(characterFileText(character));
        ASSERT_EQ(after.size(), before.size());
        std::vector<std::string> changed;
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (after[k] != before[k]) {
                changed.push_back(after[k]);
            }
        }
        EXPECT_EQ(changed, std::vector<std::string>{change.line});
    }
}

// A file written before the budget was kept has no key for it: the character opens with no budget, and
// is otherwise the character the file holds.
TEST(CharacterFileText, AFileWithoutABudgetOpensWithNone) {
    auto json = nlohmann::ordered_json::parse(characterFileText(fullCharacter()));
    ASSERT_EQ(json["costs"]["budget"], 150);
    json["costs"].erase("budget");
    const auto read = readCharacterText(json.dump(2));
    ASSERT_TRUE(read) << read.problem;
    auto expected = fullCharacter();
    expected.state.budget = 0;
    EXPECT_EQ(*read.character, expected);
}

TEST(CharacterFileText, ATextThatIsNotUtf8IsRefusedByItsPlaceInTheFile) {
    struct Bad {
        const char* name;
        std::function<void(Character&)> spoil;
        std::string message;
    };
    const Bad cases[] = {
        {"a stray continuation byte", [](Character& c) { c.identity.name = "Nigh\x80tjar"; },
         "identity.name is not valid UTF-8 text"},
        {"a Latin-1 byte", [](Character& c) { c.identity.feet = "5\xB4"; },
         "identity.height.feet is not valid UTF-8 text"},
        {"an overlong slash", [](Character& c) { c.state.actions(5).card.lines[1] = "\xC0\xAF"; },
         "actions[4].card.lines[1] is not valid UTF-8 text"},
        {"a surrogate", [](Character& c) { c.state.modifiers(1).name = "\xED\xA0\x80"; },
         "modifiers[0].name is not valid UTF-8 text"},
        {"a character cut short", [](Character& c) { c.state.challenges(5).cardName = "euro \xE2\x82"; },
         "challenges[4].card.name is not valid UTF-8 text"},
        {"past the last code point", [](Character& c) { c.state.actions(9).advantage2 = "\xF4\x90\x80\x80"; },
         "actions[8].advantages[1] is not valid UTF-8 text"},
        {"an option's caption",
         [](Character& c) {
             c.options.tick({"Body", 0}, "Body \xFF");
         },
         "options[0].caption is not valid UTF-8 text"},
        {"the name box", [](Character& c) { c.nameBox = "\xF8\x88\x80\x80\x80"; },
         "nameBox is not valid UTF-8 text"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        auto character = fullCharacter();
        bad.spoil(character);
        try {
            characterFileText(character);
            ADD_FAILURE() << "the text was written";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), bad.message);
        }
    }
}

}  // namespace
}  // namespace chargen
