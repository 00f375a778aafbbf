/*
 * Plays short scenario texts through a Player against an in-memory driver and compares the JSON
 * lines written, the status returned and the actions that reached the driver. The Player is also
 * the EventSink: it calls the driver to act, and the driver calls back into it for input boxes,
 * messages and closing windows while that action is still running. So the Player is built first
 * and the FakeDriver gets a reference to it. The play helper sets up a fresh pair for each
 * scenario, which keeps queued answers and control state from leaking between cases. The test of
 * lost output builds the pair itself, because it needs a stream that stops accepting characters.
 */
#include "tools/character-script/player.h"

#include <gtest/gtest.h>

#include <sstream>

namespace chargen::script {
namespace {

// A one-window program: "ask" asks for a name in an input box and greets with a message box, "quit"
// closes the window, the rest do nothing. It records every action it is asked to carry out.
class FakeDriver : public Driver {
  public:
    // The controls cover the kinds that the command checks tell apart. "hidden" can be found by
    // read but is not shown, so a click on it is refused for that reason and not as an unknown
    // name.
    explicit FakeDriver(EventSink& sink) : sink_(sink) {
        add("ask", ControlKind::CommandButton, true);
        add("quiet", ControlKind::CommandButton, true);
        add("quit", ControlKind::CommandButton, true);
        add("hidden", ControlKind::CommandButton, false);
        add("chk", ControlKind::CheckBox, true);
        add("opt", ControlKind::OptionButton, true);
        add("txt", ControlKind::TextBox, true);
        // This reference points into controls_ and holds only until the next add, which may move
        // the vector's elements. Anything added later has to come after the two lines that fill in
        // the combo.
        ControlReading& combo = add("combo", ControlKind::ComboBox, true);
        combo.text = "a";
        combo.list = {"a", "b"};
    }

    // One entry per action in call order, as the verb, a blank and what it acted on. The query
    // methods add nothing, so an empty list shows that a command was refused before it acted.
    std::vector<std::string> actions;

    // Only the main window can be open here, so any reference to frmSplash meets a closed window.
    bool isOpen(std::string_view window) const override { return open_ && window == kMainWindow; }
    // A closed window and an unknown control both give nullopt; a caller has to ask isOpen to tell
    // them apart. The reading is a copy, so changing it does not change the driver.
    std::optional<ControlReading> read(std::string_view window, const ParsedRef& ref) override {
        if (!isOpen(window)) {
            return std::nullopt;
        }
        for (const auto& c : controls_) {
            // Names match exactly, case included, and no control here belongs to an array, so a
            // reference with an index, such as quiet(0), finds nothing.
            if (c.ref == ref.name && ref.index == kNoIndex) {
                return c;
            }
        }
        return std::nullopt;
    }
    std::vector<ControlReading> readAll(std::string_view window) override {
        return isOpen(window) ? controls_ : std::vector<ControlReading>{};
    }
    const CharacterState& state() const override { return state_; }
    // Wraps the default state and leaves the rest of the Character at its defaults. The private
    // record with two arguments is an unrelated overload that logs actions.
    Character record() const override { return {.state = state_}; }
    const std::vector<MenuSpec>& menus() const override { return menus_; }

    void chooseMenu(std::string_view command) override { record("menu", command); }
    void chooseMenuItem(std::string_view command, int item) override {
        record("menu", std::string(command) + "(" + std::to_string(item) + ")");
    }
    // No menu command has items here, so there is no item that Go(1) could stand for, and the
    // refusal cases expect it to be turned down.
    int itemCount(std::string_view) override { return 0; }
    std::string title() const override { return "Character Creation Program"; }
    void pressShortcut(std::string_view shortcut) override { record("shortcut", shortcut); }
    // The action is logged before any event goes to the sink, so "click ask" counts as played even
    // when the sink can't answer the box or write the line.
    void click(std::string_view, const ParsedRef& ref) override {
        record("click", ref.name);
        if (ref.name == "ask") {
            // The sink answers within this call. An empty optional and a cancelled box both lead
            // to an empty name, so the message becomes "Hello " with its trailing blank.
            const auto answer = sink_.inputRequested("Name?");
            sink_.messageShown("Hello " + (answer && !answer->cancelled ? answer->text : ""), "Fake");
        } else if (ref.name == "quit") {
            // The window counts as closed before the sink hears of it, so a query made from inside
            // the two events already finds it closed.
            open_ = false;
            sink_.windowClosed(kMainWindow);
            sink_.programExited();
        }
    }
    void pick(std::string_view, const ParsedRef& ref, const std::string& item) override {
        record("pick", ref.name + " " + item);
    }
    void type(std::string_view, const ParsedRef& ref, const std::string& text) override {
        record("type", ref.name + " " + text);
    }
    void tick(std::string_view, const ParsedRef& ref) override { record("tick", ref.name); }
    void select(std::string_view, const ParsedRef& ref) override { record("select", ref.name); }
    // The log keeps the window here because a key has no control reference. The control actions
    // log just the name, which is why "click Form1.quiet" and "click quiet" leave the same entry.
    void pressKey(std::string_view window, const std::string& character) override {
        record("key", std::string(window) + " " + character);
    }
    // Just logs: the window stays open and no event is sent, so closing Form1 produces no output
    // line. Clicking "quit" is the way to end this program.
    void closeWindow(std::string_view window) override { record("close", window); }
    std::vector<std::string> contextItems(std::string_view, const ParsedRef&) override { return {}; }
    void chooseContextItem(std::string_view, const ParsedRef& ref, const std::string&) override {
        record("context", ref.name);
    }

  private:
    // Stores a copy and returns a reference to the stored one, so that the caller can fill in what
    // the arguments don't cover. The reference is good until the next push_back.
    ControlReading& add(std::string name, ControlKind kind, bool visible) {
        ControlReading c;
        c.ref = std::move(name);
        c.kind = kind;
        c.visible = visible;
        c.shown = visible;
        c.container = "Form1";
        controls_.push_back(c);
        return controls_.back();
    }
    // An empty second part still leaves the blank: typing "" into txt is logged as "type txt ",
    // and the expected actions have to spell that out.
    void record(std::string_view verb, std::string_view what) {
        actions.push_back(std::string(verb) + " " + std::string(what));
    }

    // Not owned: the sink has to outlive the driver. Declaring the Player before the FakeDriver
    // sees to that, since locals are destroyed in reverse order.
    EventSink& sink_;
    bool open_ = true;
    std::vector<ControlReading> controls_;
    // Stays at its defaults, as no action changes it.
    CharacterState state_;
    // One command, Go, with the shortcut F5. The accepted cases use exactly these two, and Stop
    // and F6 are refused for want of a match.
    std::vector<MenuSpec> menus_ = {{"f", "File", {{"Go", "Go", "F5"}}}};
};

// What one run leaves behind, copied out so that it can be checked after the player and driver are
// gone.
struct Played {
    std::string output;
    int status;
    std::vector<std::string> actions;
};

Played play(const std::string& scenario) {
    std::ostringstream out;
    Player player(out);
    FakeDriver driver(player);
    std::istringstream in(scenario);
    // The run has to come before the return. Braces evaluate from left to right, so a call placed
    // between the other two values would come after out.str() had been read, still empty.
    const int status = player.play(in, driver);
    return {out.str(), status, driver.actions};
}

// One scenario with the exact text it must write, so key order and the newline after each object
// are checked too.
struct PlayCase {
    std::string scenario;
    std::string output;
    int status;
};

// A cancelled box is written with the answer "", just as an empty answer would be. Cancels also
// count as queued answers: of "a", "b" and a cancel, the one click takes "a", which leaves
// unused_answers at 2.
TEST(Player, AnswersInputBoxesFromTheQueue) {
    const std::vector<PlayCase> cases = {
        {"answer \"Kim\"\nclick ask\nexpect inputs [\"Name?\"]\nexpect messages [\"Hello Kim\"]\n",
         "{\"input\":\"Name?\",\"answer\":\"Kim\"}\n{\"message\":\"Hello Kim\",\"title\":\"Fake\"}\n",
         kAllHeld},
        {"cancel\nclick ask\nexpect inputs [\"Name?\"]\n",
         "{\"input\":\"Name?\",\"answer\":\"\"}\n{\"message\":\"Hello \",\"title\":\"Fake\"}\n", kAllHeld},
        // Queued answers go in order; what is left over is reported when the scenario ends.
        {"answer \"a\"\nanswer \"b\"\ncancel\nclick ask\n",
         "{\"input\":\"Name?\",\"answer\":\"a\"}\n{\"message\":\"Hello a\",\"title\":\"Fake\"}\n"
         "{\"unused_answers\":2}\n",
         kAllHeld},
        // With nothing queued the command is played out, but nothing after the box is written and the
        // run stops on that command's line.
        {"click quiet\nclick ask\nclick quiet\n",
         "{\"error\":\"an input box came up with nothing queued to answer it: Name?\",\"line\":2}\n",
         kScenarioError},
        // The unanswered box ends the run before any leftover answers would be reported.
        {"click ask\nanswer \"late\"\n",
         "{\"error\":\"an input box came up with nothing queued to answer it: Name?\",\"line\":1}\n",
         kScenarioError},
    };
    for (const auto& c : cases) {
        // The cases share the same assertions, so the trace is what tells which scenario failed.
        SCOPED_TRACE(c.scenario);
        const auto played = play(c.scenario);
        EXPECT_EQ(played.output, c.output);
        EXPECT_EQ(played.status, c.status);
    }
}

TEST(Player, ExpectMessagesAndInputsSpeakOfTheLastAction) {
    const std::string asked =
        "{\"input\":\"Name?\",\"answer\":\"x\"}\n{\"message\":\"Hello x\",\"title\":\"Fake\"}\n";
    const std::vector<PlayCase> cases = {
        // Checks and queued answers between the action and the expect leave the record alone.
        {"answer \"x\"\nclick ask\nshow quiet\nanswer \"y\"\ncancel\nexpect inputs [\"Name?\"]\n"
         "expect messages [\"Hello x\"]\nexpect inputs [\"Name?\"]\n",
         asked + "{\"control\":\"quiet\",\"kind\":\"CommandButton\",\"visible\":true,\"shown\":true,"
                 "\"caption\":\"\"}\n{\"unused_answers\":2}\n",
         kAllHeld},
        // The next action starts a new record, even one that brings nothing up.
        {"answer \"x\"\nclick ask\nclick quiet\nexpect inputs []\nexpect messages []\n", asked, kAllHeld},
        {"expect messages []\nexpect inputs []\n", "", kAllHeld},
        {"answer \"x\"\nclick ask\nclick quiet\nexpect inputs [\"Name?\"]\n",
         asked + "{\"failed\":\"expect inputs [\\\"Name?\\\"]\",\"line\":4,\"actual\":[]}\n", kSomeFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto played = play(c.scenario);
        EXPECT_EQ(played.output, c.output);
        EXPECT_EQ(played.status, c.status);
    }
}

// The error is written as it appears inside the JSON output, so a quote in it carries its
// backslash. The scenario has no final newline; the loop adds it.
struct RefusedCase {
    std::string scenario;
    std::string error;
};

// A refused command never reaches the program.
TEST(Player, ChecksACommandBeforeActing) {
    // Where two objections apply, the case fixes which one is reported: "tick hidden" names the
    // wrong kind, not that the button isn't shown. List items must match exactly, so "A" and "a "
    // are both refused although "a" is there. Slots count from 1, so 0 is as wrong as one past the
    // end.
    const std::vector<RefusedCase> cases = {
        {"click nothing", "Form1 has no control nothing"},
        {"click frmSplash.Label1", "frmSplash is not open"},
        {"click hidden", "hidden is not shown"},
        {"click chk", "chk is a CheckBox; click works on a command button, label, frame or image"},
        {"click combo", "combo is a ComboBox; click works on a command button, label, frame or image"},
        {"tick hidden", "hidden is a CommandButton; tick works on a check box"},
        {"tick opt", "opt is an OptionButton; tick works on a check box"},
        {"select chk", "chk is a CheckBox; select works on an option button"},
        {"pick txt \"a\"", "txt is a TextBox; pick works on a combo box"},
        {"type chk \"a\"", "chk is a CheckBox; type works on a combo box or text box"},
        {"pick combo \"c\"", R"(\"c\" is not an item of the list of combo)"},
        {"pick combo \"A\"", R"(\"A\" is not an item of the list of combo)"},
        {"pick combo \"a \"", R"(\"a \" is not an item of the list of combo)"},
        {"menu Stop", "no menu command Stop"},
        {"menu Go(1)", "no menu command Go(1)"},
        {"menu Go()", "no menu command Go()"},
        {"shortcut F6", "no menu command has the shortcut F6"},
        {"key frmSplash \"x\"", "frmSplash is not open"},
        {"close frmSplash", "frmSplash is not open"},
        {"show nothing", "Form1 has no control nothing"},
        {"expect nothing.caption \"\"", "Form1 has no control nothing"},
        {"expect combo.caption \"\"", "combo is a ComboBox, which has no caption"},
        {"expect quiet.text \"\"", "quiet is a CommandButton, which has no text"},
        {"expect quiet.value 0", "quiet is a CommandButton, which has no value"},
        {"expect state.totalCosts 0", "the record has no field totalCosts"},
        {"expect state.totalCost(1) 0", "totalCost has no slots"},
        {"expect state.actionNames(0) \"\"", "actionNames has the slots 1 to 9"},
        {"expect state.challengeTexts(6) \"\"", "challengeTexts has the slots 1 to 5"},
        {"click quit\nclick quiet",
         "the program has ended: only expect messages, expect inputs and expect open may follow"},
        {"click quit\nshow quiet",
         "the program has ended: only expect messages, expect inputs and expect open may follow"},
        {"click quit\nexpect quiet.visible true",
         "the program has ended: only expect messages, expect inputs and expect open may follow"},
        {"click quit\nanswer \"x\"",
         "the program has ended: only expect messages, expect inputs and expect open may follow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        const auto played = play(c.scenario + "\n");
        const bool quits = c.scenario.starts_with("click quit");
        const std::string before = quits ? "{\"window\":\"Form1\",\"open\":false}\n{\"exit\":true}\n" : "";
        const std::string line = quits ? "2" : "1";
        EXPECT_EQ(played.output, before + "{\"error\":\"" + c.error + "\",\"line\":" + line + "}\n");
        EXPECT_EQ(played.status, kScenarioError);
        // This is the proof that checking comes first: a player that acted and then complained
        // could write the same output but would leave an entry here.
        EXPECT_EQ(played.actions,
                  quits ? std::vector<std::string>{"click quit"} : std::vector<std::string>{});
    }
}

struct ActionCase {
    std::string line;
    std::string action;
};

// Typing into the combo takes a text that is not in its list, which pick would refuse. The raw
// string hands the key as the JSON escape \r, and the driver receives a real carriage return.
TEST(Player, HandsEachActionToTheDriver) {
    const std::vector<ActionCase> cases = {
        {"menu Go", "menu Go"},
        {"shortcut F5", "shortcut F5"},
        {"click quiet", "click quiet"},
        {"click Form1.quiet", "click quiet"},
        {"pick combo \"b\"", "pick combo b"},
        {"type combo \"not listed\"", "type combo not listed"},
        {"type txt \"\"", "type txt "},
        {"tick chk", "tick chk"},
        {"select opt", "select opt"},
        {R"(key Form1 "\r")", "key Form1 \r"},
        {"close Form1", "close Form1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto played = play(c.line + "\n");
        // None of these actions raises an event in the fake driver, and an action by itself writes
        // no line.
        EXPECT_EQ(played.output, "");
        EXPECT_EQ(played.status, kAllHeld);
        EXPECT_EQ(played.actions, std::vector<std::string>{c.action});
    }
}

TEST(Player, AfterTheExitTheExpectationsOfWhatHappenedMayFollow) {
    const auto played = play(
        "click quit\nexpect open Form1 false\nexpect messages []\nexpect inputs []\n"
        "expect open Form1 true\n");
    EXPECT_EQ(played.output,
              "{\"window\":\"Form1\",\"open\":false}\n{\"exit\":true}\n"
              "{\"failed\":\"expect open Form1 true\",\"line\":5,\"actual\":false}\n");
    EXPECT_EQ(played.status, kSomeFailed);
}

// The value is a number for a check box and true or false for an option button; combo and text
// boxes have a text in place of a caption. A hidden control can still be shown, although a click
// on it is refused.
TEST(Player, WritesControlLinesWithTheKeysOfTheirKind) {
    const auto played = play("show chk\nshow opt\nshow combo\nshow txt\nshow hidden\n");
    EXPECT_EQ(
        played.output,
        "{\"control\":\"chk\",\"kind\":\"CheckBox\",\"visible\":true,\"shown\":true,\"caption\":\"\","
        "\"value\":0}\n"
        "{\"control\":\"opt\",\"kind\":\"OptionButton\",\"visible\":true,\"shown\":true,\"caption\":\"\","
        "\"value\":false}\n"
        "{\"control\":\"combo\",\"kind\":\"ComboBox\",\"visible\":true,\"shown\":true,\"text\":\"a\"}\n"
        "{\"control\":\"txt\",\"kind\":\"TextBox\",\"visible\":true,\"shown\":true,\"text\":\"\"}\n"
        "{\"control\":\"hidden\",\"kind\":\"CommandButton\",\"visible\":false,\"shown\":false,"
        "\"caption\":\"\"}\n");
}

// Searches for pieces instead of comparing the whole, as the dump also holds the other controls
// and the full state. The check box line has to end right after its height, which shows that no
// list is written for it.
TEST(Player, DumpAddsPlaceContainerAndTheComboList) {
    const auto played = play("dump\n");
    EXPECT_NE(
        played.output.find("{\"control\":\"combo\",\"kind\":\"ComboBox\",\"visible\":true,\"shown\":true,"
                           "\"text\":\"a\",\"container\":\"Form1\",\"left\":0,\"top\":0,\"width\":0,"
                           "\"height\":0,\"list\":[\"a\",\"b\"]}\n"),
        std::string::npos);
    EXPECT_NE(played.output.find("{\"control\":\"chk\",\"kind\":\"CheckBox\",\"visible\":true,\"shown\":true,"
                                 "\"caption\":\"\",\"value\":0,\"container\":\"Form1\",\"left\":0,\"top\":0,"
                                 "\"width\":0,\"height\":0}\n"),
              std::string::npos);
    EXPECT_TRUE(played.output.ends_with("]}}\n"));
    // The newline at the front of the pattern requires the state to start a line of its own after
    // other output; a dump that began with the state would not match.
    EXPECT_NE(played.output.rfind("\n{\"state\":{\"abilitiesCost\":0,"), std::string::npos);
}

// Takes `room` characters, then refuses any more, as a full disk or a closed pipe does.
class FullAfter : public std::streambuf {
  public:
    explicit FullAfter(std::size_t room) : room_(room) {}
    std::string taken;

  protected:
    // No put area is ever set, so each character written comes through here. Returning eof makes
    // the stream go bad, which is how a writer learns that the output is lost.
    int_type overflow(int_type c) override {
        // A call with eof carries no character to store. It must answer with something other than
        // eof, or it would be taken for a failure.
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (taken.size() >= room_) {
            return traits_type::eof();
        }
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

  private:
    std::size_t room_;
};

struct LostOutputCase {
    std::string scenario;
    std::size_t room;
    std::vector<std::string> actions;  // what was still played
    int status;
};

// With no room, the click on ask is already logged when its first line fails, so the later click
// must not follow. A failed expect and an unknown command lose their own line too, and the lost
// output then decides the status. With room for 1000 characters everything fits and the run ends
// normally.
TEST(Player, StopsAtTheFirstLineItCannotWriteWhateverElseHappened) {
    // 33 characters with the newline. Used as the room, it lets the input line through whole and
    // makes the message line the first to fail.
    const std::string greeting = "{\"input\":\"Name?\",\"answer\":\"Kim\"}\n";
    const std::vector<LostOutputCase> cases = {
        {"answer \"Kim\"\nclick ask\nclick quiet\n", 0, {"click ask"}, kOutputFailed},
        {"answer \"Kim\"\nclick ask\nclick quiet\n", greeting.size(), {"click ask"}, kOutputFailed},
        {"expect chk.value 1\nclick quiet\n", 0, {}, kOutputFailed},               // rather than 1
        {"click quiet\nbogus\nclick quiet\n", 0, {"click quiet"}, kOutputFailed},  // rather than 2
        {"answer \"Kim\"\nclick ask\nclick quiet\n", 1000, {"click ask", "click quiet"}, kAllHeld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario + " into " + std::to_string(c.room));
        FullAfter buffer(c.room);
        std::ostream out(&buffer);
        Player player(out);
        FakeDriver driver(player);
        std::istringstream in(c.scenario);
        EXPECT_EQ(player.play(in, driver), c.status);
        EXPECT_EQ(driver.actions, c.actions);
        // The failure is set exactly when the status says so; neither may appear without the
        // other.
        EXPECT_EQ(player.outputFailure().has_value(), c.status == kOutputFailed);
        // Just one case has this room. It shows that the line before the failure arrived complete,
        // newline included.
        if (c.room == greeting.size()) {
            EXPECT_EQ(buffer.taken, greeting);
        }
    }
}

}  // namespace
}  // namespace chargen::script
