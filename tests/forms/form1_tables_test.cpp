/*
 * Compares the tables that describe the main window and the splash window with values written out
 * here, so a slip in one table row shows up as a failing test. Most tests load the main window's
 * tables into a FormModel and ask the model rather than the raw rows, which also covers the step
 * from table to model. Others set two sources side by side: the option frame lists against the
 * frames of their editor, and the modifier list against the pricing rules. No user input is
 * raised, so what is seen is the state the windows open in.
 */
#include "forms/form1_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

#include "core/character_state.h"
#include "core/modifier_rules.h"
#include "tests/forms/every_option.h"

namespace chargen {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so every test here starts from a model
// nobody has touched. The tests about the opening state rely on that.
class Form1Tables : public ::testing::Test {
  protected:
    FormModel form{form1Window(), form1Controls(), form1Menus()};
};

// Every name of the table, and each with a letter more or less, with every index from none to beyond
// the largest array: found exactly when the table has that pair, and then as that control.
TEST_F(Form1Tables, EachNameAndIndexFindsItsOwnControlAndNoOther) {
    // A set folds equal pairs into one, so the size check below fails if a name and index pair
    // stands in the table twice, as well as when the model drops or adds a control.
    std::set<std::pair<std::string, int>> rows;
    for (const auto& row : form1Controls()) {
        rows.emplace(row.name, row.index);
    }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(form.controlCount()));
    for (const auto& row : rows) {
        // A changed name can happen to be another row's real name, so the expected result is
        // looked up in the set rather than taken to be "not found". The substr(1) call needs a
        // name of at least one character; on an empty one it throws.
        for (const auto& name : {row.first, row.first + "x", row.first.substr(1)}) {
            for (int index = kNoIndex; index <= 30; ++index) {
                // The name and index read back from the control show that the lookup did not land
                // on a neighbouring row, which a mere "found" would not tell.
                const auto found = form.find(name, index);
                ASSERT_EQ(found.has_value(), rows.count({name, index}) == 1) << name << " " << index;
                if (found) {
                    EXPECT_EQ(form.control(*found).name, name);
                    EXPECT_EQ(form.control(*found).index, index);
                }
            }
        }
    }
}

TEST_F(Form1Tables, AtStartOnlyTheTotalLineTheCostLabelAndTheChallengeCardsAreShown) {
    std::set<std::string> shown;
    for (ControlId id = 0; id < form.controlCount(); ++id) {
        // isShown also takes the containing frame into account. VisX, for example, has its own
        // Visible set but lies in the frame Vision, and it is missing from the expected set below
        // because that frame is hidden at the start.
        if (form.isShown(id)) {
            shown.insert(form.refText(id));
        }
    }
    const std::set<std::string> expected = {"lbltotototot",    "lbltotal",        "lblCost",
                                            "ChallengeBox(1)", "ChallengeBox(2)", "ChallengeBox(3)",
                                            "ChallengeBox(4)", "ChallengeBox(5)"};
    // Comparing whole sets catches a control that is shown by mistake as well as one that is
    // missing.
    EXPECT_EQ(shown, expected);
    // Being shown does not mean having something to say: these two labels are on the window from
    // the start but blank.
    EXPECT_EQ(form.caption("lbltotal"), "");
    EXPECT_EQ(form.caption("lblCost"), "");
}

TEST_F(Form1Tables, TheInfoFieldNamesAreOneLineOf454Characters) {
    const auto& caption = form.caption("lblifo");
    // The caption lines its field names up by runs of spaces alone, so the length is checked
    // first: one space more or less anywhere changes it.
    EXPECT_EQ(caption.size(), 454u);
    EXPECT_EQ(caption.find('\r'), std::string::npos);
    EXPECT_EQ(caption.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at position 0, so this is a test for how
    // the caption starts. The start is 17 + 30 + 22 = 69 characters long.
    EXPECT_EQ(caption.rfind("Character's Name:" + std::string(30, ' ') + "Character's Real Name:", 0), 0u);
    // The middle part is looked for anywhere in the text; the total length together with the fixed
    // start and end keeps it from drifting unnoticed.
    EXPECT_NE(caption.find(std::string(66, ' ') + "Weight" + std::string(58, ' ') + "Eye Color:"),
              std::string::npos);
    EXPECT_TRUE(caption.ends_with("Species:" + std::string(59, ' ') + "Team Affiliation:"));
}

TEST_F(Form1Tables, ListsKeepTheirLengthOrderAndSpelling) {
    struct ListCase {
        const char* control;
        std::size_t size;
        const char* first;
        const char* last;
    };
    // Entries are compared letter for letter, odd spellings such as "prepar" included. Correcting
    // a spelling in the table therefore means changing it here and wherever else the text is used
    // as a key.
    const ListCase cases[] = {
        {"action", 63, "Acrobatics", "Magical Travel"},
        {"ad1", 13, "Extra Ability Bonus/Weapon Modifier", "Works at increased Range"},
        {"dad2", 16, "Action/Modifier doesn't help Friends", "Takes Extra time to prepar"},
        {"Modifier", 34, "Adamantium Skeleton", "Wealth"},
        {"cmbChallenge1", 20, "Non-Human Appearence", "Techno-Organic Virus"},
        {"cmbLevel", 12, "1", "12"},
        {"range1", 9, "1", "9"},
        {"cmbInches", 12, "0", "11"},
        {"cmb45", 2, "4", "5"},
        {"cmbhair", 8, "Red", "Bald"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // "action" is an element of a control array and is found under index 0, while the other
        // names have no index. The string_view makes == compare the characters; two plain char
        // pointers would be compared by address.
        const auto id = form.find(c.control, std::string_view(c.control) == "action" ? 0 : kNoIndex);
        ASSERT_TRUE(id.has_value());
        const auto& list = form.control(*id).list;
        // This has to stop the test on a wrong size, because front() and back() on an empty list
        // are undefined.
        ASSERT_EQ(list.size(), c.size);
        EXPECT_EQ(list.front(), c.first);
        EXPECT_EQ(list.back(), c.last);
    }
    // The trailing space belongs to the entry. Positions count from 0, so this is the twelfth of
    // the twenty challenges.
    EXPECT_EQ(challengeList()[11], "Power is painful to use ");
    // Two neighbours are checked so that swapping them, for instance by sorting the list, is
    // noticed although length, first and last entry would stay the same.
    EXPECT_EQ(modifierCatalogue()[20], "Reconstitute Self");
    EXPECT_EQ(modifierCatalogue()[21], "Radar Sense");
    EXPECT_EQ(actionCatalogue()[58], "Mastery of Magic");
}

TEST_F(Form1Tables, TheOptionFrameListsNameEveryFrameOfTheirEditor) {
    // Reduces the editor's control rows to its frames, written as text such as "astral(0)", so
    // that they can be compared with the separately kept list whatever the order of either.
    auto framesOf = [](const std::vector<ControlSpec>& rows) {
        std::set<std::string> frames;
        for (const auto& row : rows) {
            if (row.kind == ControlKind::Frame) {
                frames.insert(Ref(row.name, row.index).text());
            }
        }
        return frames;
    };
    auto listed = [](const std::vector<ParsedRef>& refs) {
        std::set<std::string> frames;
        for (const auto& r : refs) {
            frames.insert(Ref(r.name, r.index).text());
        }
        return frames;
    };
    // The sets compared next would hide a frame listed twice, so the length of the list itself is
    // checked as well.
    EXPECT_EQ(actionOptionFrames().size(), 21u);
    EXPECT_EQ(listed(actionOptionFrames()), framesOf(actionFrameControls()));
    EXPECT_EQ(modifierOptionFrames().size(), 12u);
    EXPECT_EQ(listed(modifierOptionFrames()), framesOf(modifierFrameControls()));
}

TEST_F(Form1Tables, SampleRowsOfEveryTable) {
    // One expected table row. The initial text is held against Text or Caption depending on the
    // kind, and visible is the control's own flag, not whether it can be seen.
    struct Row {
        Ref ref;
        ControlKind kind;
        const char* container;  // "" for the window
        Twips place;
        const char* initial;
        bool visible;
    };
    const Row rows[] = {
        {"lbltotototot", ControlKind::Label, "", {480, 8160, 2535, 615}, "Total Cost of character = ", true},
        {{"actionbox", 9}, ControlKind::Label, "", {4920, 4800, 2055, 2055}, "", false},
        {"cmbspecies", ControlKind::ComboBox, "", {2040, 2160, 1455, 315}, "Species", false},
        {"chkint1", ControlKind::CheckBox, "", {5040, 840, 2175, 375}, "Special Inteligence option", false},
        {"lbluseless", ControlKind::Label, "", {960, 5040, 1695, 615}, "Current Cost of Action = ", false},
        {{"Body", 0},
         ControlKind::CheckBox,
         "astral(0)",
         {1680, 240, 1935, 255},
         "Body Travels with You",
         true},
        {"healmed1", ControlKind::OptionButton, "heal1", {120, 600, 1455, 255}, "Medical", true},
        {"telepathyobject",
         ControlKind::CheckBox,
         "Telepathy1",
         {240, 3960, 2415, 375},
         "Read thoughts from object previously handled",
         true},
        {"MAgic1", ControlKind::Frame, "", {4680, 240, 2415, 1215}, "Master of Magic", false},
        {"LuckBackfire", ControlKind::CheckBox, "Luck", {1200, 600, 1095, 375}, "Backfire", false},
        {"VisX", ControlKind::CheckBox, "Vision", {3360, 1200, 1335, 255}, "X-Ray Vision", true},
        {"cmdAcceptChal", ControlKind::CommandButton, "", {3000, 6360, 1695, 735}, "Accept Challenge", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ref.text());
        // id() throws for a name and index the tables do not have, so a mistyped sample row fails
        // loudly instead of being passed over.
        const auto& c = form.control(form.id(r.ref));
        EXPECT_EQ(c.kind, r.kind);
        // The container is an optional id, turned back into text with its index, so "astral(0)" is
        // told apart from another element of the same array.
        EXPECT_EQ(c.container ? form.refText(*c.container) : "", r.container);
        EXPECT_EQ(c.place, r.place);
        // A combo box such as cmbspecies opens with "Species" as its Text, while a label, frame or
        // button carries its initial words as Caption.
        EXPECT_EQ(hasText(c.kind) ? c.text : c.caption, r.initial);
        // healmed1 is expected to be visible although it does not appear on the window at the
        // start: its own flag is set and its frame heal1 hides it.
        EXPECT_EQ(c.visible, r.visible);
    }
}

TEST_F(Form1Tables, PlaceholdersSayWhatGoesIntoTheValueBoxesAndAreNeverTheirText) {
    std::map<std::string, std::string> placeholders;
    for (ControlId id = 0; id < form.controlCount(); ++id) {
        const auto& c = form.control(id);
        if (c.placeholder.empty()) {
            continue;
        }
        placeholders[form.refText(id)] = c.placeholder;
        // Only a box with a Text shows one, and a word equal to the start Text could never be told from it.
        EXPECT_TRUE(hasText(c.kind)) << form.refText(id);
        EXPECT_NE(c.placeholder, c.text) << form.refText(id);
    }
    const std::map<std::string, std::string> expected = {
        {"cmb15", "Stones"}, {"cmb13", "Stones"}, {"cmb35", "Stones"}, {"cmb24", "Stones"},
        {"cmb45", "Stones"}, {"range1", "Range"}, {"range2", "Range"}, {"cmbModLevel", "Level"},
    };
    // The whole map is compared, so a placeholder added to a further control fails here until it
    // is listed too.
    EXPECT_EQ(placeholders, expected);
}

// The modifier list has an order of its own ("Reconstitute Self" before "Radar Sense") that no rule table
// shares, so it is kept as data; this holds it and the rules together.
TEST(ModifierList, EveryEntryHasARuleAndEveryRuleAnEntry) {
    const auto& list = modifierCatalogue();
    const std::set<std::string> entries(list.begin(), list.end());
    // Equal sizes prove that the list has no repeats, which the set used for the lookups below
    // would otherwise conceal.
    ASSERT_EQ(entries.size(), list.size()) << "an entry listed twice";
    for (const auto& rule : modifierNumberRules()) {
        EXPECT_TRUE(entries.count(std::string(rule.modifier))) << rule.modifier << " has a rule but no entry";
    }
    // These names are constants of their own, checked beside the rule table; each must be spelled
    // exactly as in the list for a pick from the list to reach its price.
    for (const std::string_view linked : {kArmorPenetration, kHealingFactor, kAnimalSenses}) {
        EXPECT_TRUE(entries.count(std::string(linked))) << linked << " is priced but has no entry";
    }
    // With a level and every option set, a modifier with a rule is priced or asks for something; the
    // two the game gives away do neither, and so does a name no rule knows.
    const std::set<std::string> free = {"Imunity to Reality Distortion", "Translate"};
    const CharacterState state;
    const FormModel window{form1Window(), form1Controls(), form1Menus()};
    const OptionTicks everyOption = everyOptionOf(window);
    // A modifier counts as known when pricing it either offers the accept button or returns a
    // message. The lambda holds references to state and everyOption, so both must outlive it.
    auto reacts = [&state, &everyOption](const std::string& modifier) {
        const auto got = priceModifier(
            {.modifier = modifier, .level = "1", .durability = "1", .ticks = everyOption, .state = &state});
        return got.showAccept || !got.messages.empty();
    };
    for (const auto& entry : list) {
        // Both directions are checked: an entry outside the free set has to react, and one in it
        // must not. "Translate", for example, has to give neither a price nor a message.
        EXPECT_EQ(reacts(entry), free.count(entry) == 0) << entry;
    }
    // One letter away from the entry "Radar Sense", this shows that names are matched exactly.
    EXPECT_FALSE(reacts("Radar Sence"));
}

// The binding draws a row by these marks alone, so one on the wrong kind of control would silently do
// nothing; and a field with no caption of its own would be read out as nothing at all.
TEST(ControlMarks, SitOnTheKindsThatUseThemAndEveryFieldHasAReadableName) {
    const FormModel main{form1Window(), form1Controls(), form1Menus()};
    const FormModel splash{splashWindow(), splashControls()};
    for (const FormModel* model : {&main, &splash}) {
        for (ControlId id = 0; id < model->controlCount(); ++id) {
            const auto& c = model->control(id);
            SCOPED_TRACE(model->refText(id));
            if (c.scrolls) {
                EXPECT_EQ(c.kind, ControlKind::Label);
                EXPECT_FALSE(c.autoSize);
            }
            if (c.keptClear) {
                EXPECT_EQ(c.kind, ControlKind::Label);
                EXPECT_TRUE(c.visible);
                EXPECT_FALSE(c.container.has_value());
            }
            // Works both ways: an image without a picture fails, and so does a picture given to a
            // control of another kind.
            EXPECT_EQ(c.picture.empty(), c.kind != ControlKind::Image);
            if (hasText(c.kind) || c.kind == ControlKind::Image) {
                EXPECT_FALSE(c.accessibleName.empty());
            }
        }
    }
    // The elements of one control array are drawn alike: a card that scrolls while its neighbour cuts
    // its text off would be a slip in one row.
    for (ControlId id = 0; id < main.controlCount(); ++id) {
        const auto& c = main.control(id);
        // Element 1 is the yardstick for its array, so an array with indexes above 0 needs an
        // element 1, or id() throws. Controls without an index and elements numbered 0 are not
        // compared.
        if (c.index > 0) {
            const auto& first = main.control(main.id({c.name, 1}));
            EXPECT_EQ(c.scrolls, first.scrolls) << main.refText(id);
        }
    }
}

TEST_F(Form1Tables, MenuBarAndShortcuts) {
    // Must hold before menus()[4] is read below.
    ASSERT_EQ(form.menus().size(), 5u);
    EXPECT_EQ(form.menus()[0].caption, "File");
    EXPECT_EQ(form.menus()[1].caption, "Edit");
    EXPECT_EQ(form.menus()[4].commands[1].name, "About");
    EXPECT_EQ(form.commandForShortcut("Ctrl+Z"), "Undo");
    // Two shortcuts lead to the same command. An unknown shortcut would give an empty optional,
    // which equals no name, so the comparison needs no check of its own for that.
    EXPECT_EQ(form.commandForShortcut("Ctrl+Shift+Z"), "Redo");
    EXPECT_EQ(form.commandForShortcut("Ctrl+Y"), "Redo");
    EXPECT_EQ(form.commandForShortcut("F2"), "New");
    EXPECT_EQ(form.commandForShortcut("F1"), "Handbook");
    EXPECT_EQ(form.commandForShortcut("Ctrl+P"), "Print");
    EXPECT_EQ(form.commandForShortcut("Ctrl+Q"), "Quit");
}

TEST(SplashTables, EveryControlLiesInTheFrame) {
    FormModel splash{splashWindow(), splashControls()};
    EXPECT_TRUE(splash.window().dialog);
    // Starting at 1 exempts the first row from having a container, which leaves id 0 to the frame
    // that the others lie in.
    for (ControlId id = 1; id < splash.controlCount(); ++id) {
        ASSERT_TRUE(splash.control(id).container.has_value()) << splash.refText(id);
        EXPECT_EQ(splash.refText(*splash.control(id).container), "Frame1");
    }
    EXPECT_EQ(splash.caption("lblVersion"), "Version 1.5");
}

}  // namespace
}  // namespace chargen
