// The tables of the window, its handlers and the rules rely on one another: an entry of a list has a
// rule, a panel names frames that exist, an option a rule reads lies in the frame its action shows. These
// tests hold the tables to each other, so that a slip in one row shows up against the others.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/action_rules.h"
#include "core/challenge_table.h"
#include "core/modifier_rules.h"
#include "core/number_text.h"
#include "forms/action_editor.h"
#include "forms/form1_tables.h"
#include "forms/modifier_editor.h"
#include "tests/build_paths.h"
#include "tests/sheet/option_captions.h"

namespace chargen {
namespace {

class TableRelations : public ::testing::Test {
  protected:
    FormModel window{form1Window(), form1Controls(), form1Menus()};

    std::optional<ControlId> find(const OptionControl& control) const {
        return window.find(control.name, control.index);
    }
    bool isFrame(Ref ref) const {
        const auto id = window.find(ref.name, ref.index);
        return id && window.control(*id).kind == ControlKind::Frame;
    }
    // Whether the control lies in the frame, directly or in a frame inside it.
    bool liesIn(ControlId id, ControlId frame) const {
        for (auto at = window.control(id).container; at; at = window.control(*at).container) {
            if (*at == frame) {
                return true;
            }
        }
        return false;
    }
    bool liesInAny(ControlId id, const std::vector<ControlId>& frames) const {
        for (const auto frame : frames) {
            if (liesIn(id, frame)) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> listOf(Ref ref) const { return window.control(window.id(ref)).list; }
};

template <typename Rows, typename Text>
std::vector<std::string> textsOf(const Rows& rows, Text text) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const auto& row : rows) {
        texts.emplace_back(text(row));
    }
    return texts;
}

// Every catalogue entry that the window lists has the row its rules look it up by, in the list's order.
// The action and challenge lists are built from their rule tables; this holds them to it.
TEST_F(TableRelations, EveryListedEntryHasItsRuleRow) {
    auto actions = textsOf(actionRules(), [](const ActionRule& r) { return r.action; });
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), "Enhanced Abilities");  // priced when typed, listed nowhere
    actions.pop_back();
    EXPECT_EQ(actions, actionCatalogue());
    for (const auto& action : actionCatalogue()) {
        EXPECT_NE(findActionRule(action), nullptr) << action;
    }
    EXPECT_EQ(textsOf(challengeCards(), [](const ChallengeRow& r) { return r.challenge; }), challengeList());
    for (const auto& challenge : challengeList()) {
        EXPECT_NE(findChallenge(challenge), nullptr) << challenge;
    }
}

// The lists the window shows are the catalogues the handlers and the rules read.
TEST_F(TableRelations, TheWindowsListsAreTheCatalogues) {
    EXPECT_EQ(listOf({"action", 0}), actionCatalogue());
    EXPECT_EQ(listOf("Modifier"), modifierCatalogue());
    EXPECT_EQ(listOf("cmbChallenge1"), challengeList());
    for (const char* list : {"ad1", "ad2"}) {
        EXPECT_EQ(listOf(list), advantageList()) << list;
    }
    for (const char* list : {"dad1", "dad2"}) {
        EXPECT_EQ(listOf(list), disadvantageList()) << list;
    }
}

// Each advantage and disadvantage the lists offer has its amount, and no amount belongs to a text the
// lists do not offer (the lists are built from the amounts); an advantage raises the number and a
// disadvantage lowers it.
TEST_F(TableRelations, TheChoiceListsAreTheAmountsTexts) {
    EXPECT_EQ(textsOf(advantageAmounts(), [](const Amount& a) { return a.text; }), advantageList());
    EXPECT_EQ(textsOf(disadvantageAmounts(), [](const Amount& a) { return a.text; }), disadvantageList());
    for (const auto& a : advantageAmounts()) {
        if (a.text == kIncreasedRange) {
            EXPECT_EQ(a.change, 0);  // the range increase is added instead
        } else {
            EXPECT_GT(a.change, 0) << a.text;
        }
    }
    for (const auto& d : disadvantageAmounts()) {
        EXPECT_LT(d.change, 0) << d.text;
    }
    EXPECT_NE(std::find(advantageList().begin(), advantageList().end(), kIncreasedRange),
              advantageList().end());
}

// Every frame an action panel names is one of the action option frames, and each of those frames belongs
// to exactly one action of the catalogue; the name box goes to catalogue entries only.
TEST_F(TableRelations, ActionPanelsNameTheActionFrames) {
    std::map<std::string, int> panelsOfFrame;
    const auto& catalogue = actionCatalogue();
    for (const auto& panel : actionPanels()) {
        const Ref frame(panel.frame.name, panel.frame.index);
        SCOPED_TRACE(std::string(panel.action) + " / " + frame.text());
        EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), panel.action), catalogue.end());
        EXPECT_TRUE(isFrame(frame));
        ++panelsOfFrame[frame.text()];
    }
    ASSERT_FALSE(actionOptionFrames().empty());
    for (const auto& frame : actionOptionFrames()) {
        EXPECT_EQ(panelsOfFrame[Ref(frame.name, frame.index).text()], 1)
            << Ref(frame.name, frame.index).text();
    }
    EXPECT_EQ(panelsOfFrame.size(), actionOptionFrames().size());
    for (const auto& box : actionNameBoxes()) {
        EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), box.action), catalogue.end()) << box.action;
        EXPECT_FALSE(box.prompt.empty()) << box.action;
    }
}

// An option a pricing rule reads is a check box or option button of the frame its action or modifier
// shows: an option anywhere else could never be ticked while that action is being edited.
TEST_F(TableRelations, TheOptionsARuleReadsLieInThePanelItsEntryShows) {
    std::map<std::string, std::vector<ControlId>> actionFrames;
    for (const auto& panel : actionPanels()) {
        actionFrames[std::string(panel.action)].push_back(window.id({panel.frame.name, panel.frame.index}));
    }
    auto expectInFrames = [this](std::string_view entry, const std::vector<OptionChange>& options,
                                 const std::vector<ControlId>& frames) {
        for (const auto& option : options) {
            const auto id = find(option.control);
            ASSERT_TRUE(id.has_value()) << entry << " / " << option.control.name;
            EXPECT_TRUE(hasValue(window.control(*id).kind)) << entry << " / " << option.control.name;
            EXPECT_TRUE(liesInAny(*id, frames)) << entry << " / " << option.control.name;
        }
    };
    for (const auto& rule : actionRules()) {
        expectInFrames(rule.action, rule.options, actionFrames[std::string(rule.action)]);
    }
    std::map<std::string, std::vector<ControlId>> modifierFrames;
    for (const auto& panel : modifierPanels()) {
        for (const auto* control : panel.shows) {
            if (isFrame(control)) {
                modifierFrames[std::string(panel.modifier)].push_back(window.id(control));
            }
        }
    }
    for (const auto& rule : modifierNumberRules()) {
        expectInFrames(rule.modifier, rule.options, modifierFrames[std::string(rule.modifier)]);
    }
    // The vision options are read in an order of their own: every check box of the panel, once.
    std::set<std::string> read;
    for (const auto vision : visionReadingOrder()) {
        const auto id = find({vision});
        ASSERT_TRUE(id.has_value()) << vision;
        EXPECT_TRUE(liesIn(*id, window.id("Vision"))) << vision;
        EXPECT_TRUE(read.insert(std::string(vision)).second) << vision << " is read twice";
    }
    for (ControlId id = 0; id < window.controlCount(); ++id) {
        if (window.control(id).kind == ControlKind::CheckBox && liesIn(id, window.id("Vision"))) {
            EXPECT_TRUE(read.count(window.refText(id))) << window.refText(id) << " is never read";
        }
    }
}

// A modifier panel shows the level list or frames of the modifier option panel; picking a modifier
// without a panel hides exactly what the panels show, but the Healing Factor frame.
TEST_F(TableRelations, ModifierPanelsNameTheModifierFrames) {
    const auto& catalogue = modifierCatalogue();
    std::set<std::string> shown;
    for (const auto& panel : modifierPanels()) {
        SCOPED_TRACE(panel.modifier);
        EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), panel.modifier), catalogue.end());
        EXPECT_FALSE(panel.shows.empty());
        for (const auto* control : panel.shows) {
            EXPECT_TRUE(std::string_view(control) == "cmbModLevel" || isFrame(control)) << control;
            shown.insert(control);
        }
    }
    std::set<std::string> frames;
    for (const auto& frame : modifierOptionFrames()) {
        frames.insert(Ref(frame.name, frame.index).text());
    }
    std::set<std::string> expectedShown = frames;
    expectedShown.insert("cmbModLevel");
    EXPECT_EQ(shown, expectedShown);
    std::set<std::string> hidden(modifierPanelsHidden().begin(), modifierPanelsHidden().end());
    EXPECT_EQ(hidden.size(), modifierPanelsHidden().size()) << "a control hidden twice";
    expectedShown.erase("heal");
    EXPECT_EQ(hidden, expectedShown);
    // A modifier priced from its level shows the level list to pick it from.
    for (const auto& rule : modifierNumberRules()) {
        bool level = false;
        for (const auto& panel : modifierPanels()) {
            for (const auto* control : panel.shows) {
                level =
                    level || (panel.modifier == rule.modifier && std::string_view(control) == "cmbModLevel");
            }
        }
        EXPECT_TRUE(level) << rule.modifier;
    }
}

// Each option frame is captioned with its entry's name, but for a few spelt otherwise on screen.
TEST_F(TableRelations, FramesAreCaptionedWithTheirEntry) {
    const std::map<std::string, std::string> spelt = {
        {"Telekenisis", "Telekinesis"},
        {"Metamorphosis", "Metamorphasis"},
        {"Mastery of Magic", "Master of Magic"},
        {"Energy Absorption/Reflection", "Enegry Absoption"},
        {"Luck, Personal", "Luck"},
        {"Translate", "Translation"},
    };
    auto expected = [&spelt](std::string_view entry) {
        const auto at = spelt.find(std::string(entry));
        return at == spelt.end() ? std::string(entry) : at->second;
    };
    for (const auto& panel : actionPanels()) {
        EXPECT_EQ(window.caption({panel.frame.name, panel.frame.index}), expected(panel.action))
            << panel.action;
    }
    for (const auto& panel : modifierPanels()) {
        for (const auto* control : panel.shows) {
            if (isFrame(control)) {
                EXPECT_EQ(window.caption(control), expected(panel.modifier)) << panel.modifier;
            }
        }
    }
}

// The captions of a panel's options are what the cards print: two alike would read as one option.
TEST_F(TableRelations, OptionCaptionsAreUniqueWithinAPanel) {
    std::vector<ParsedRef> frames = actionOptionFrames();
    frames.insert(frames.end(), modifierOptionFrames().begin(), modifierOptionFrames().end());
    for (const auto& frame : frames) {
        const auto frameId = window.id({frame.name, frame.index});
        std::set<std::string> captions;
        int options = 0;
        for (ControlId id = 0; id < window.controlCount(); ++id) {
            if (hasValue(window.control(id).kind) && liesIn(id, frameId)) {
                ++options;
                EXPECT_TRUE(captions.insert(window.control(id).caption).second)
                    << window.refText(id) << " in " << window.refText(frameId);
            }
        }
        EXPECT_GT(options, 0) << window.refText(frameId) << " holds no option";
    }
}

// The value lists a challenge shows are the five lists of the editor, and they offer whole numbers only,
// since their text is the challenge's stones.
TEST_F(TableRelations, ChallengeValueListsExistAndHoldNumbers) {
    for (const auto& row : challengeCards()) {
        SCOPED_TRACE(row.challenge);
        if (row.valueList.empty()) {
            EXPECT_GT(row.fixedStones, 0);
            continue;
        }
        const auto id = window.find(row.valueList);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(window.control(*id).kind, ControlKind::ComboBox);
        EXPECT_EQ(window.control(*id).place, window.control(window.id("cmb13")).place);
        EXPECT_FALSE(window.control(*id).list.empty());
        for (const auto& item : window.control(*id).list) {
            EXPECT_TRUE(readInt16(item).has_value()) << item;
        }
    }
}

// The captions the card tests tick their options with are the window's own.
TEST_F(TableRelations, TheCardTestsCaptionsAreTheWindows) {
    for (const auto& option : cards::kCaptions) {
        const auto id = find({option.name, option.index});
        ASSERT_TRUE(id.has_value()) << option.name;
        EXPECT_TRUE(hasValue(window.control(*id).kind)) << option.name;
        EXPECT_EQ(window.control(*id).caption, option.caption) << option.name;
    }
}

// Every control a handler names by a fixed text is a control of the window: the model throws on any
// other, but only when that line runs.
TEST_F(TableRelations, EveryControlAHandlerNamesExists) {
    const std::regex call(R"re(model_\.\w+\(\s*(\{\s*)?"([^"]+)"(\s*,\s*(\w+))?)re");
    const std::regex loop(R"re(for \(const auto\* \w+ : \{([^}]*)\}\))re");
    const std::regex literal(R"re("([^"]+)")re");
    int named = 0;
    for (const char* file :
         {"abilities_view.cpp", "action_editor.cpp", "action_pricing.cpp", "action_slots.cpp",
          "challenges.cpp", "identity_view.cpp", "modifier_editor.cpp", "modifier_pricing.cpp",
          "modifier_slots.cpp", "new_character.cpp", "sheet_pages.cpp", "view_blocks.cpp"}) {
        std::ifstream in(std::string(test::paths::kSourceDir) + "/forms/" + file);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            // A card array indexed by a slot: its first element, since the arrays count from 1.
            const std::string at = (*it)[1].matched ? (*it)[4].str() : std::string();
            const int index = at.empty() ? kNoIndex : std::isdigit(at[0]) != 0 ? std::stoi(at) : 1;
            EXPECT_TRUE(window.find((*it)[2].str(), index).has_value()) << file << ": " << (*it)[0].str();
            ++named;
        }
        for (std::sregex_iterator it(source.begin(), source.end(), loop), end; it != end; ++it) {
            const std::string items = (*it)[1].str();
            for (std::sregex_iterator n(items.begin(), items.end(), literal); n != std::sregex_iterator();
                 ++n) {
                EXPECT_TRUE(window.find((*n)[1].str()).has_value()) << file << ": " << (*n)[1].str();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0) << "the handlers' sources were not read";
}

}  // namespace
}  // namespace chargen
