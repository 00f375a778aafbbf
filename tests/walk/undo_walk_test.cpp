// Undo and redo as a property of random walks, in both modes of character-script. A random user works
// on the window (and chooses Undo and Redo among the other menu commands whenever they are enabled); the
// whole window and the record are dumped after every step. Played back, the dumps must keep the rule of
// a history: the k-th undo gives exactly the dump taken just before the k-th last step still done, and
// a redo gives exactly the dump taken just after the step it does again; a new step drops what redo
// could have done again; typing into one box again, with nothing else between, extends the step. At the
// end everything is undone, one step at a time, back to the window before the first step, and redone
// again to the window after the last. The scenario is played by the runner headless and on the real
// widgets, the rule is checked on each output, and the two outputs must be the same bytes.
//
// CHARGEN_UNDO_SEED (the first seed, 1) and CHARGEN_UNDO_COUNT (seeds per mode) widen a run by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/walk/script_run.h"
#include "tests/walk/walker.h"

namespace chargen::walk {
namespace {

namespace fs = std::filesystem;

// Every step is dumped whole, a hundred kilobytes a dump, so the walks are kept short and few; the
// other walks play thousands of steps without undo's dumps. An unoptimized build walks a quarter as far.
#ifdef __OPTIMIZE__
constexpr int kWalkSteps = 200;
#else
constexpr int kWalkSteps = 50;
#endif
// One seed a block by default, so that ctest plays the seeds side by side; the widgets' blocks are
// tests of their own in CMakeLists.txt, as they need a printer.
constexpr std::uint64_t kHeadlessBlocks = 12;
constexpr std::uint64_t kGuiBlocks = 3;

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// ---- The dumps ----

// The dumps in a runner's output, in order: the main window's control lines and the record of each. The
// About box is left out: it is a window of its own, which undo neither opens nor closes.
std::vector<std::string> dumpsIn(const std::string& output) {
    std::vector<std::string> dumps;
    std::string current;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(R"({"control":"frmSplash)")) {
            continue;
        }
        if (line.starts_with(R"({"control":)")) {
            current += line + '\n';
        } else if (line.starts_with(R"({"state":)")) {
            current += line + '\n';
            dumps.push_back(std::exchange(current, {}));
        }
    }
    return dumps;
}

// The first line where two texts differ, both sides, for a failure message that a person can read.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return "no difference";
        }
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ": expected " + (moreA ? lineA : "(nothing)") +
                   "\n  but got " + (moreB ? lineB : "(nothing)");
        }
    }
}

// ---- The rule ----

bool isUndo(std::string_view action) {
    return action == "menu Undo" || action == "shortcut Ctrl+Z";
}

bool isRedo(std::string_view action) {
    return action == "menu Redo" || action == "shortcut Ctrl+Shift+Z" || action == "shortcut Ctrl+Y";
}

// The box a "type" line types into, if it is one.
std::optional<std::string> typedInto(std::string_view action) {
    if (!action.starts_with("type ")) {
        return std::nullopt;
    }
    const auto rest = action.substr(5);
    return std::string(rest.substr(0, rest.find(' ')));
}

// What the user does to the main window's controls, and New Character, are steps when they change
// anything; the views, the pages, Help, About and its box, and keys are none.
bool mayBeAStep(std::string_view action) {
    for (const auto verb : {"type ", "pick ", "tick ", "select ", "click "}) {
        if (action.starts_with(verb)) {
            return !action.starts_with(std::string(verb) + "frmSplash");
        }
    }
    return action == "menu New" || action == "shortcut F2" || action == "menu Budget";
}

struct Done {
    std::string before;
    std::string after;
    std::optional<std::string> typedInto;
};

struct Checked {
    std::vector<std::string> faults;
    std::size_t done = 0;    // steps that undo could take back at the end
    std::size_t undone = 0;  // steps that redo could do again at the end
};

// The history a user expects, kept as the walk goes: the steps done with the dumps around each, and the
// steps undone, last first.
class ExpectedHistory {
  public:
    // What the action did, from the dumps before and after it; a fault when it is not what the rule says.
    std::optional<std::string> play(const std::string& action, const std::string& before,
                                    const std::string& after) {
        std::optional<std::string> fault;
        if (isUndo(action)) {
            fault = moveLast(done_, undone_, after, &Done::before, "undo was enabled with no step done",
                             "the window is not as it was just before the step undone: ");
        } else if (isRedo(action)) {
            fault = moveLast(undone_, done_, after, &Done::after, "redo was enabled with no step undone",
                             "the window is not as it was just after the step redone: ");
        } else if (mayBeAStep(action) && before != after) {
            step(action, before, after);
        }
        // A key that changed nothing does not end a run of typing.
        if (!(action.starts_with("key ") && before == after)) {
            lastAction_ = action;
        }
        return fault;
    }

    std::size_t done() const { return done_.size(); }
    std::size_t undone() const { return undone_.size(); }

  private:
    // Undo or redo: the last step of one list goes to the other, and the window must be the dump it kept.
    static std::optional<std::string> moveLast(std::vector<Done>& from, std::vector<Done>& to,
                                               const std::string& after, std::string Done::*expected,
                                               const char* none, const char* differs) {
        if (from.empty()) {
            return none;
        }
        std::optional<std::string> fault;
        if (after != from.back().*expected) {
            fault = differs + firstDifference(from.back().*expected, after);
        }
        to.push_back(std::move(from.back()));
        from.pop_back();
        return fault;
    }

    void step(const std::string& action, const std::string& before, const std::string& after) {
        const auto typed = typedInto(action);
        const bool extends = typed && typedInto(lastAction_) == typed && undone_.empty() && !done_.empty() &&
                             done_.back().typedInto == typed;
        if (!extends) {
            done_.push_back({before, after, typed});
            undone_.clear();
            return;
        }
        done_.back().after = after;
        if (done_.back().after == done_.back().before) {
            done_.pop_back();
        }
    }

    std::vector<Done> done_;
    std::vector<Done> undone_;
    std::string lastAction_;
};

// Checks the rule over the actions and the dumps around them: dumps[0] before the first action,
// dumps[i] after the i-th.
Checked checkHistory(const std::vector<std::string>& actions, const std::vector<std::string>& dumps) {
    Checked checked;
    if (dumps.size() != actions.size() + 1) {
        checked.faults.push_back(std::to_string(dumps.size()) + " dumps for " +
                                 std::to_string(actions.size()) + " actions");
        return checked;
    }
    ExpectedHistory history;
    for (std::size_t i = 0; i < actions.size() && checked.faults.size() < 3; ++i) {
        if (const auto fault = history.play(actions[i], dumps[i], dumps[i + 1])) {
            checked.faults.push_back("action " + std::to_string(i + 1) + " (" + actions[i] + "): " + *fault);
        }
    }
    checked.done = history.done();
    checked.undone = history.undone();
    return checked;
}

// ---- The walks ----

struct Story {
    std::vector<std::string> lines;    // the scenario
    std::vector<std::string> actions;  // the user action of each step, in order
};

// A random walk played headless in this process, dumped after every step, and then everything undone
// and redone again.
Story makeStory(std::uint64_t seed) {
    Story story;
    Session session;
    RandomSteps user(seed);
    std::vector<std::string> dumps;
    const auto dumped = [&] {
        session.takeOutput();
        if (const auto error = session.play({"dump"})) {
            ADD_FAILURE() << "seed " << seed << ": " << *error;
        }
        const auto fresh = dumpsIn(session.takeOutput());
        dumps.insert(dumps.end(), fresh.begin(), fresh.end());
        story.lines.emplace_back("dump");
    };
    const auto act = [&](const std::vector<std::string>& lines) {
        if (const auto error = session.play(lines)) {
            ADD_FAILURE() << "seed " << seed << ": " << *error << " after " << lines.back();
        }
        user.answered(session.takeAnswered());
        story.lines.insert(story.lines.end(), lines.begin(), lines.end());
        story.actions.push_back(lines.back());
        dumped();
    };
    dumped();
    for (int i = 0; i < kWalkSteps; ++i) {
        const auto step = user.next(session.driver());
        if (step.quits) {
            break;
        }
        act(step.lines);
    }
    const auto atEnd = checkHistory(story.actions, dumps);
    for (std::size_t k = 0; k < atEnd.done; ++k) {
        act({k % 2 == 0 ? "menu Undo" : "shortcut Ctrl+Z"});
    }
    for (std::size_t k = 0; k < atEnd.done + atEnd.undone; ++k) {
        act({k % 2 == 0 ? "menu Redo" : "shortcut Ctrl+Y"});
    }
    return story;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + '\n';
    }
    return text;
}

std::size_t trailingRedos(const std::vector<std::string>& actions) {
    std::size_t count = 0;
    while (count < actions.size() && isRedo(actions[actions.size() - 1 - count])) {
        ++count;
    }
    return count;
}

// The rule over one mode's output, and undone all, nothing is left to undo (the last undo gave the window
// before the first step); redone all, nothing is left to redo (the last redo gave the window after the
// last step).
void expectHistoryKept(const std::string& mode, std::uint64_t seed, const Story& story,
                       const std::string& output) {
    const auto dumps = dumpsIn(output);
    const auto checked = checkHistory(story.actions, dumps);
    for (const auto& fault : checked.faults) {
        ADD_FAILURE() << mode << " seed " << seed << ": " << fault;
    }
    ASSERT_EQ(dumps.size(), story.actions.size() + 1) << mode << " seed " << seed;
    EXPECT_EQ(checked.undone, 0U) << mode << " seed " << seed << ": steps left to redo after redoing all";
    const auto redos = trailingRedos(story.actions);
    const auto kept = [redos](const std::vector<std::string>& all) {
        return std::vector<std::string>(all.begin(),
                                        all.begin() + static_cast<std::ptrdiff_t>(all.size() - redos));
    };
    const auto undoneAll = kept(story.actions);
    const auto dumpsThen = kept(dumps);
    EXPECT_EQ(checkHistory(undoneAll, dumpsThen).done, 0U)
        << mode << " seed " << seed << ": undo all left steps";
}

struct Block {
    bool gui;
    std::uint64_t index;
};

void PrintTo(const Block& block, std::ostream* out) {
    *out << (block.gui ? "widgets" : "headless") << " block " << block.index;
}

class UndoWalks : public testing::TestWithParam<Block> {};

// Block b of a mode plays the seeds first + b, first + b + blocks, ... below first + count.
TEST_P(UndoWalks, EveryUndoAndRedoGivesTheWindowAroundItsStep) {
    const bool gui = GetParam().gui;
    if (gui && CHARGEN_SCRIPT_HAS_GUI == 0) {
        GTEST_SKIP() << "character-script was built without its --gui mode";
    }
    const auto blocks = gui ? kGuiBlocks : kHeadlessBlocks;
    const auto first = setting("CHARGEN_UNDO_SEED", 1);
    const auto count = setting("CHARGEN_UNDO_COUNT", blocks);
    const auto scratch = fs::temp_directory_path() / ("chargen-undo-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    for (auto seed = first + GetParam().index; seed < first + count; seed += blocks) {
        const auto story = makeStory(seed);
        const auto folder = scratch / ("seed" + std::to_string(seed));
        fs::create_directories(folder);
        const auto scenario = scratch / ("seed" + std::to_string(seed) + ".scenario");
        std::ofstream(scenario) << joined(story.lines);
        const auto headless = runScript(folder, scenario, false);
        ASSERT_EQ(headless.status, 0)
            << "seed " << seed << ": " << headless.errors << "\nscenario " << scenario;
        expectHistoryKept("headless", seed, story, headless.output);
        if (gui) {
            const auto widgets = runScript(folder, scenario, true);
            ASSERT_EQ(widgets.status, 0)
                << "seed " << seed << ": " << widgets.errors << "\nscenario " << scenario;
            expectHistoryKept("--gui", seed, story, widgets.output);
            EXPECT_TRUE(widgets.output == headless.output)
                << "seed " << seed << ": the modes differ, "
                << firstDifference(headless.output, widgets.output) << "\nscenario " << scenario;
        }
        if (!HasFailure()) {
            fs::remove_all(folder);
            fs::remove(scenario);
        }
    }
    if (!HasFailure()) {
        fs::remove_all(scratch);
    }
}

std::vector<Block> allBlocks() {
    std::vector<Block> all;
    for (std::uint64_t b = 0; b < kHeadlessBlocks; ++b) {
        all.push_back({false, b});
    }
    for (std::uint64_t b = 0; b < kGuiBlocks; ++b) {
        all.push_back({true, b});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Blocks, UndoWalks, testing::ValuesIn(allBlocks()),
                         [](const testing::TestParamInfo<Block>& block) {
                             return (block.param.gui ? "Widgets" : "Headless") +
                                    std::to_string(block.param.index);
                         });

// The rule itself, on dumps written by hand: it must catch an undo that puts back the wrong window.
TEST(UndoWalkRule, CatchesAnUndoThatMissesItsStep) {
    const std::vector<std::string> actions = {"type txtname \"a\"", "menu info", "pick cmbagil1 \"4\"",
                                              "menu Undo", "menu Undo"};
    // Typed (A), a view (B), a pick (C), undone to B, undone to the start.
    const std::vector<std::string> kept = {"S", "A", "B", "C", "B", "S"};
    EXPECT_TRUE(checkHistory(actions, kept).faults.empty());
    EXPECT_EQ(checkHistory(actions, kept).undone, 2U);
    // The second undo leaves the view open: not the window before the typing.
    const std::vector<std::string> missed = {"S", "A", "B", "C", "B", "A"};
    EXPECT_EQ(checkHistory(actions, missed).faults.size(), 1U);
    // Typing twice into one box is one step: one undo goes back over both.
    const std::vector<std::string> typing = {"type txtname \"a\"", "type txtname \"ab\"", "menu Undo"};
    EXPECT_TRUE(checkHistory(typing, {"S", "A", "AB", "S"}).faults.empty());
    EXPECT_FALSE(checkHistory(typing, {"S", "A", "AB", "A"}).faults.empty());
    // A redo after a new step is a fault: the new step dropped it.
    const std::vector<std::string> dropped = {"pick cmbagil1 \"4\"", "menu Undo", "pick cmbagil1 \"5\"",
                                              "menu Redo"};
    EXPECT_FALSE(checkHistory(dropped, {"S", "P", "S", "Q", "P"}).faults.empty());
}

}  // namespace
}  // namespace chargen::walk
