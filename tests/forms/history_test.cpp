// Undo and redo in the window: what is a step and what is none, what the Edit menu says, how far back the
// history reaches, and that undone and redone the window and the record are exactly as they were, New
// Character and a step that asked an input box included.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

namespace fs = std::filesystem;

struct Window {
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    void click(const char* name) { m.userClick(m.id(name)); }
    void pick(const char* name, const char* item, int index = kNoIndex) {
        m.userPick(m.id({name, index}), item);
    }
    void type(const char* name, const std::string& text) { m.userType(m.id(name), text); }
    void tick(const char* name) { m.userCheck(m.id(name), m.value(name) == 0 ? 1 : 0); }
    void select(const char* name) { m.userSelect(m.id(name)); }
    const History& history() const { return form.history(); }
    std::string undoCaption() const { return m.menuCommand("Undo").caption; }
    std::string redoCaption() const { return m.menuCommand("Redo").caption; }

    // Everything the window shows and the whole record.
    using Shown = std::tuple<std::vector<std::tuple<bool, std::string, std::string, int>>, Character>;
    Shown shown() const {
        std::vector<std::tuple<bool, std::string, std::string, int>> controls;
        for (ControlId id = 0; id < m.controlCount(); ++id) {
            const auto& c = m.control(id);
            controls.emplace_back(c.visible, c.caption, c.text, c.value);
        }
        return {controls, form.record()};
    }

    // A hero with an identity, priced abilities, an action, a modifier and a challenge.
    void buildHero() {
        m.userChoose("info");
        type("txtname", "Vex");
        pick("cmbspecies", "Mutant");
        m.userChoose("abilities");
        pick("cmbstrength1", "5");
        tick("chkspeed1");
        m.userChoose("Actions");
        click("cmdAdd");
        pick("action", "Acrobatics", 0);
        pick("cmbLevel", "5");
        click("Compile");
        click("cmdOK");
        m.userChoose("mods");
        click("cmdAddMod");
        pick("Modifier", "Wealth");
        pick("cmbModLevel", "3");
        click("cmdcompilemod");
        click("cmdAccept");
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front();
        ASSERT_FALSE(state().actions(1).isFree());
        ASSERT_FALSE(state().modifiers(1).isFree());
    }
    const CharacterState& state() const { return form.state(); }
};

TEST(History, NothingToUndoOrRedoAtStart) {
    Window w;
    EXPECT_FALSE(w.history().canUndo());
    EXPECT_FALSE(w.history().canRedo());
    EXPECT_FALSE(w.m.menuCommand("Undo").enabled);
    EXPECT_FALSE(w.m.menuCommand("Redo").enabled);
    EXPECT_EQ(w.undoCaption(), "Undo");
    EXPECT_EQ(w.redoCaption(), "Redo");
    // Chosen anyway (a disabled menu item cannot be), it does nothing.
    const auto before = w.shown();
    w.m.userChoose("Undo");
    EXPECT_EQ(w.shown(), before);
}

// The Edit menu names the step it would take back, and the step redo would do again.
TEST(History, TheEditMenuNamesTheStep) {
    struct Case {
        const char* what;
        std::function<void(Window&)> before;
        std::function<void(Window&)> step;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"a pick of a level", [](Window& w) { w.m.userChoose("abilities"); },
         [](Window& w) { w.pick("cmbagil1", "4"); }, "Pick Agility level 4"},
        {"a pick of an action",
         [](Window& w) {
             w.m.userChoose("Actions");
             w.click("cmdAdd");
         },
         [](Window& w) { w.pick("action", "Telepathy", 0); }, "Pick Telepathy"},
        {"a pick of the action's level",
         [](Window& w) {
             w.m.userChoose("Actions");
             w.click("cmdAdd");
             w.pick("action", "Telepathy", 0);
         },
         [](Window& w) { w.pick("cmbLevel", "6"); }, "Pick Level 6"},
        {"a pick of the modifier's level",
         [](Window& w) {
             w.m.userChoose("mods");
             w.click("cmdAddMod");
             w.pick("Modifier", "Wealth");
         },
         [](Window& w) { w.pick("cmbModLevel", "2"); }, "Pick Level 2"},
        {"a tick", [](Window& w) { w.m.userChoose("abilities"); }, [](Window& w) { w.tick("chkint1"); },
         "Tick Special Inteligence option"},
        {"an untick",
         [](Window& w) {
             w.m.userChoose("abilities");
             w.tick("chkint1");
         },
         [](Window& w) { w.tick("chkint1"); }, "Untick Special Inteligence option"},
        {"a click", [](Window& w) { w.m.userChoose("Actions"); }, [](Window& w) { w.click("cmdAdd"); },
         "Add Action"},
        {"typing", [](Window& w) { w.m.userChoose("info"); }, [](Window& w) { w.type("txtname", "Vex"); },
         "Typing"},
        {"an option button",
         [](Window& w) {
             w.m.userChoose("mods");
             w.click("cmdAddMod");
             w.pick("Modifier", "Healing Factor");
         },
         [](Window& w) { w.select("optreg"); }, "Select Regular"},
        {"New Character", [](Window& w) { w.m.userChoose("info"); }, [](Window& w) { w.m.userChoose("New"); },
         "New Character"},
        {"a card's Remove", [](Window& w) { w.buildHero(); },
         [](Window& w) {
             w.m.userChoose("Actions");
             w.m.userChooseContextItem(w.m.id({"actionbox", 1}), "Remove This Action");
         },
         "Remove This Action"},
        {"a card's Edit", [](Window& w) { w.buildHero(); },
         [](Window& w) {
             w.m.userChoose("mods");
             w.m.userChooseContextItem(w.m.id({"ModifierBox", 1}), "Edit This Modifier");
         },
         "Edit This Modifier"},
    };
    for (const auto& c : cases) {
        Window w;
        c.before(w);
        c.step(w);
        EXPECT_EQ(w.undoCaption(), std::string("Undo ") + c.name) << c.what;
        EXPECT_TRUE(w.m.menuCommand("Undo").enabled) << c.what;
        EXPECT_FALSE(w.m.menuCommand("Redo").enabled) << c.what;
        w.m.userChoose("Undo");
        EXPECT_EQ(w.redoCaption(), std::string("Redo ") + c.name) << c.what;
        EXPECT_TRUE(w.m.menuCommand("Redo").enabled) << c.what;
    }
}

// Views, pages, Help, About, Save and a refusal that only shows a message change nothing a user would
// want back: none of them is a step.
TEST(History, LookingAndRefusalsAreNoSteps) {
    const fs::path file =
        fs::temp_directory_path() / ("chargen-history-" + std::to_string(std::random_device{}()));
    Window w;
    for (const auto* command : {"info", "abilities", "Actions", "mods", "page1", "page2", "Help", "About"}) {
        w.m.userChoose(command);
        EXPECT_FALSE(w.history().canUndo()) << command;
    }
    w.platform.files = {(file / "hero").string()};
    fs::create_directories(file);
    w.m.userChoose("Save");
    EXPECT_FALSE(w.history().canUndo()) << "Save";
    // "Accept Action" with the action's name typed away only says so.
    w.m.userChoose("Actions");
    w.click("cmdAdd");
    w.pick("action", "Acrobatics", 0);
    w.pick("cmbLevel", "2");
    w.click("Compile");
    w.m.userType(w.m.id({"action", 0}), "");
    ASSERT_TRUE(w.history().canUndo());
    const auto steps = w.history().stepCount();
    w.click("cmdOK");
    ASSERT_FALSE(w.platform.messages.empty());
    EXPECT_EQ(w.history().stepCount(), steps);
    fs::remove_all(file);
}

// New Character undone brings back the whole character, and redone clears it again.
TEST(History, NewCharacterUndoneBringsBackTheWholeCharacter) {
    Window w;
    w.buildHero();
    const auto hero = w.shown();
    w.m.userChoose("New");
    const auto fresh = w.shown();
    ASSERT_NE(fresh, hero);
    w.m.userChoose("Undo");
    EXPECT_EQ(w.shown(), hero);
    w.m.userChoose("Redo");
    EXPECT_EQ(w.shown(), fresh);
}

// A click that asks an input box is one step with its answer: undone, the window is as before the
// click; redone, as after it, and the box is not asked again.
TEST(History, AStepThatAskedAnInputBoxIsUndoneWithItsAnswer) {
    Window w;
    w.buildHero();
    w.m.userChoose("Actions");
    const auto before = w.shown();
    w.platform.answers = {"1"};
    w.click("cmdEdit");
    ASSERT_EQ(w.platform.prompts.size(), 1u);
    ASSERT_EQ(w.state().currentActionSlot, 1);
    const auto after = w.shown();
    ASSERT_NE(after, before);
    EXPECT_EQ(w.undoCaption(), "Undo Edit Action");
    w.m.userChoose("Undo");
    EXPECT_EQ(w.shown(), before);
    w.m.userChoose("Redo");
    EXPECT_EQ(w.shown(), after);
    EXPECT_EQ(w.platform.prompts.size(), 1u);
}

// Typing into one box is one step until another control is used; typed back to what it held, no step.
TEST(History, TypingIntoOneBoxIsOneStep) {
    Window w;
    w.m.userChoose("info");
    const auto start = w.shown();
    w.type("txtname", "V");
    w.type("txtname", "Ve");
    w.type("txtname", "Vex");
    EXPECT_EQ(w.history().stepCount(), 1);
    w.type("txtrealname", "Ada");
    w.type("txtname", "Vexa");
    EXPECT_EQ(w.history().stepCount(), 3);
    w.m.userChoose("Undo");
    w.m.userChoose("Undo");
    w.m.userChoose("Undo");
    EXPECT_EQ(w.shown(), start);

    Window back;
    back.m.userChoose("info");
    back.type("txtname", "Vex");
    back.type("txtname", "");
    EXPECT_FALSE(back.history().canUndo());
}

// A new step after an undo drops what redo could have done again.
TEST(History, ANewStepDropsTheRedoSteps) {
    Window w;
    w.m.userChoose("abilities");
    w.pick("cmbagil1", "4");
    w.pick("cmbagil1", "5");
    w.m.userChoose("Undo");
    ASSERT_TRUE(w.history().canRedo());
    w.pick("cmbspeed1", "3");
    EXPECT_FALSE(w.history().canRedo());
    w.m.userChoose("Undo");
    EXPECT_EQ(w.m.text("cmbagil1"), "4");
    EXPECT_EQ(w.m.text("cmbspeed1"), "1");
}

// The last thousand steps are kept; older ones are dropped.
TEST(History, KeepsTheLastThousandSteps) {
    Window w;
    w.m.userChoose("info");
    const int steps = History::kStepsKept + 5;
    std::vector<Window::Shown> after;
    for (int k = 1; k <= steps; ++k) {
        // Two boxes in turn, so every typing is a step of its own.
        w.type(k % 2 == 0 ? "txtname" : "txtrealname", "text " + std::to_string(k));
        after.push_back(w.shown());
    }
    EXPECT_EQ(w.history().stepCount(), History::kStepsKept);
    for (int k = 0; k < History::kStepsKept; ++k) {
        w.m.userChoose("Undo");
    }
    EXPECT_FALSE(w.history().canUndo());
    EXPECT_EQ(w.shown(), after[steps - History::kStepsKept - 1]);
}

// Long texts cost the history what was typed, not two copies of the text, and however long they are the
// history stays within its bytes, dropping the oldest steps first; what it keeps still undoes exactly.
TEST(History, KeepsWhatATypedKeyChangedAndStaysWithinItsBytes) {
    Window w;
    w.m.userChoose("info");
    const std::string longText(std::size_t{100} * 1024, 'a');
    w.type("txtname", longText);
    w.type("txtrealname", "Ada");  // another box: the next key is a step of its own
    const auto before = w.history().bytesKept();
    w.type("txtname", longText + "b");
    EXPECT_LT(w.history().bytesKept() - before, 1024U);
    // A run of keys at the start of the text is one step, as small as what the keys typed.
    w.type("txtrealname", "Adah");
    const auto beforeRun = w.history().bytesKept();
    w.type("txtname", "x" + longText + "b");
    w.type("txtname", "xy" + longText + "b");
    EXPECT_LT(w.history().bytesKept() - beforeRun, 1024U);
    w.m.userChoose("Undo");
    EXPECT_EQ(w.m.text("txtname"), longText + "b");
    w.m.userChoose("Undo");
    w.m.userChoose("Undo");
    EXPECT_EQ(w.m.text("txtname"), longText);
    w.m.userChoose("Redo");
    w.m.userChoose("Redo");
    w.m.userChoose("Redo");
    EXPECT_EQ(w.m.text("txtname"), "xy" + longText + "b");

    // A thousand steps, each a new 100 KB text in one of two boxes.
    std::vector<std::string> typed;
    for (int k = 0; k < History::kStepsKept; ++k) {
        typed.push_back(std::string(std::size_t{100} * 1024, static_cast<char>('c' + k % 20)) +
                        std::to_string(k));
        w.type(k % 2 == 0 ? "txtname" : "txtrealname", typed.back());
        ASSERT_LE(w.history().bytesKept(), History::kBytesKept) << k;
    }
    EXPECT_LT(w.history().stepCount(), History::kStepsKept);
    EXPECT_GT(w.history().stepCount(), 10);
    for (int k = 0; k < 3; ++k) {
        w.m.userChoose("Undo");
    }
    EXPECT_EQ(w.m.text("txtname"), typed[typed.size() - 4]);
    EXPECT_EQ(w.m.text("txtrealname"), typed[typed.size() - 5]);
}

// Open starts a new history; a file that cannot be opened keeps the old one.
TEST(History, OpenStartsANewHistory) {
    const fs::path folder =
        fs::temp_directory_path() / ("chargen-history-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    Window w;
    w.buildHero();
    w.platform.files = {(folder / "hero").string()};
    w.m.userChoose("Save");
    ASSERT_TRUE(w.history().canUndo());
    w.platform.files = {(folder / "missing").string()};
    w.m.userChoose("Open");
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_TRUE(w.history().canUndo());
    w.platform.files = {(folder / "hero.kchar").string()};
    w.m.userChoose("Open");
    EXPECT_FALSE(w.history().canUndo());
    EXPECT_EQ(w.undoCaption(), "Undo");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace chargen
