/*
 * Plays invented user actions through a headless driver, one step at a time, and cuts a failing
 * run down to a short scenario. randomWalk has a RandomUser choose each step from what the driver
 * shows, plays it in a Session, and stops at the first fault, at a quitting step or when the steps
 * run out. Each step joins the trail before it is played, so a crash can still print it.
 * shortenFailure replays smaller step lists, each in a new Session, and keeps one that fails with
 * the same signature. scenarioText writes steps as a scenario, which playWhole plays in one go.
 */
#include "tests/walk/walker.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <initializer_list>
#include <random>
#include <set>
#include <utility>

#include "tools/character-script/headless_driver.h"
#include "tools/character-script/json.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a preprocessor without __has_feature could not even parse the inner
// line.
#define CHARGEN_WALK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro instead. Should both tests hold, the second
// define repeats the first exactly, which the preprocessor allows.
#define CHARGEN_WALK_SANITIZED 1
#endif
#ifdef CHARGEN_WALK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace chargen::walk {

using script::ControlReading;
using script::kAboutWindow;
using script::kMainWindow;

// ---------------------------------------------------------------------------------------------------------
// The session

Session::Session() : player_(out_), driver_(script::makeHeadlessDriver(*this)) {}
Session::~Session() = default;

// Plays the lines as one small scenario on the session's own player and driver, so each call goes
// on from the state the last one left. Only the status kScenarioError makes an error text; any
// other status gives nullopt.
std::optional<std::string> Session::play(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    std::istringstream in(text);
    // out_ gathers the output of the whole session. The position before playing marks where this
    // call's part begins, so an older line is never taken for its error.
    const auto before = out_.tellp();
    if (player_.play(in, *driver_) != script::kScenarioError) {
        return std::nullopt;
    }
    // The error is the last line the player wrote.
    std::string written = out_.str().substr(static_cast<std::size_t>(before));
    // Without dropping the final newline, rfind would stop at it and the last line would come out
    // empty. "a\nb\n" becomes "a\nb", and the text after the remaining newline is "b".
    if (!written.empty() && written.back() == '\n') {
        written.pop_back();
    }
    const auto start = written.rfind('\n');
    const auto last = written.substr(start == std::string::npos ? 0 : start + 1);
    try {
        const auto line = script::parseJson(last);
        const auto* error = line.find("error");
        // A last line that is not JSON, or has no text under "error", falls through to the return
        // below, which hands on the raw line so that nothing is lost.
        if (error != nullptr && error->isString()) {
            return error->asString();
        }
    } catch (const script::JsonError&) {
    }
    return "a scenario error: " + last;
}

// Reading the count also resets it, so each answer is reported to the random user once.
int Session::takeAnswered() {
    return std::exchange(answered_, 0);
}

// The driver was built with this session as its event sink, so events arrive here first and are
// passed on to the player. Only input requests are also counted on the way.
void Session::messageShown(const std::string& text, const std::string& title) {
    player_.messageShown(text, title);
}

// An answer counts as used only when the player really gave one; an empty result leaves the count
// alone.
std::optional<script::EventSink::Answer> Session::inputRequested(const std::string& prompt) {
    auto answer = player_.inputRequested(prompt);
    answered_ += answer ? 1 : 0;
    return answer;
}

void Session::windowOpened(std::string_view window) {
    player_.windowOpened(window);
}
void Session::windowClosed(std::string_view window) {
    player_.windowClosed(window);
}
void Session::printed(std::string_view window) {
    player_.printed(window);
}
void Session::programExited() {
    player_.programExited();
}

// ---------------------------------------------------------------------------------------------------------
// The trail a crash leaves

namespace {

// Holds the text of the walk or replay going on now. It is global to the process because a signal
// handler gets no argument that could lead it to a session.
std::string& trail() {
    static std::string text;
    return text;
}

// Runs from the signal handler and, in a sanitized build, from the sanitizer's death callback.
void writeTrail() {
    // The size less one leaves out the closing zero byte. The "!" before each write uses its
    // result, since GCC may warn about an ignored result in spite of a plain cast to void.
    static const char kHead[] = "\n# The program died while playing this scenario:\n";
    // Only write(2) here: the process may be dying inside the allocator.
    (void)!::write(STDERR_FILENO, kHead, sizeof kHead - 1);
    (void)!::write(STDERR_FILENO, trail().data(), trail().size());
}

// Replaces the old text, so that a crash prints only the current run and not those before it.
void startTrail(std::string header) {
    trail() = std::move(header);
}

// Must be called before the step is played: otherwise the step that kills the program would be
// missing from the trail.
void extendTrail(const Step& step) {
    for (const auto& line : step.lines) {
        trail() += line;
        trail() += '\n';
    }
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Runs parallel to kCrashSignals: entry 2 is the action SIGFPE had before noteCrashes took it
// over.
struct sigaction previousActions[sizeof kCrashSignals / sizeof kCrashSignals[0]];

void onCrash(int signal) {
    writeTrail();
    // Back to whoever handled the signal before (the default, or a sanitizer, which then reports): the
    // faulting instruction runs again on return, and abort() raises once more.
    for (std::size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i) {
        // Only the signal that arrived gets its old action back; the others keep this handler.
        if (kCrashSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
}

}  // namespace

void noteCrashes() {
    // Each test block calls noteCrashes, and they may share a process. A second installation would
    // save onCrash itself as the previous action, and the handler would then put itself back for
    // ever instead of letting the program die.
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
#ifdef CHARGEN_WALK_SANITIZED
    // A sanitizer can find an error and end the program without any signal, which the handlers
    // below would not notice.
    __sanitizer_set_death_callback(writeTrail);
#endif
    for (std::size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i) {
        // The braces zero the flags, so the handler stays installed after a signal and that signal
        // is blocked while it runs. The empty mask blocks no others.
        struct sigaction action {};
        action.sa_handler = onCrash;
        sigemptyset(&action.sa_mask);
        sigaction(kCrashSignals[i], &action, &previousActions[i]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Playing and checking

std::optional<Fault> playStep(Session& session, const Step& step, const Tolerated& tolerated) {
    // The checks go from the grossest to the finest: an escaped exception, then an error from the
    // player, then the rules. The first one to fail ends the step, so the rules are read only
    // after a step that played through.
    std::optional<std::string> error;
    try {
        error = session.play(step.lines);
    } catch (const std::exception& e) {
        // Both catches share one signature, so shortening treats them as the same fault and only
        // the description differs. The proof stays empty because playing the step is itself what
        // fails.
        return Fault{"an exception escaped the player", std::string("uncaught: ") + e.what(), {}};
    } catch (...) {
        return Fault{"an exception escaped the player", "uncaught exception of no standard type", {}};
    }
    if (error) {
        // Every action of a walk is one the user can do at that point, so any error is the program's.
        return Fault{"scenario error: " + *error, *error, {}};
    }
    auto broken = brokenRules(observe(session.driver()));
    // A rule for quitting steps alone. The last field is its proof, a line that scenarioText puts
    // after the steps so that the written scenario checks the same thing.
    if (step.quits && session.driver().isOpen(kMainWindow)) {
        broken.push_back({"quitting leaves the main window open",
                          "the main window is still open",
                          {"expect open Form1 false"}});
    }
    // The first broken rule that is not tolerated is the step's fault, and the rest are dropped.
    // The move is spelled out because fault is a reference, which a return would otherwise copy.
    for (auto& fault : broken) {
        if (!tolerated.contains(fault.signature)) {
            return std::move(fault);
        }
    }
    return std::nullopt;
}

std::optional<Failure> replay(const std::vector<Step>& steps, const Tolerated& tolerated) {
    // A new session each time: a shortened list must fail from a fresh start, not because of
    // something an earlier replay left behind.
    Session session;
    startTrail("# replaying a shortened walk\n");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        extendTrail(steps[i]);
        if (auto fault = playStep(session, steps[i], tolerated)) {
            // The index counts from zero, so the failing step and those before it are the first i
            // + 1 steps.
            return Failure{i, std::move(*fault)};
        }
        // Steps after a quit are not played, just as randomWalk ends there.
        if (steps[i].quits) {
            break;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------
// The random user

namespace {

// What a user types: nothing, words, numbers of every awkward kind, letters from beyond ASCII.
const std::vector<std::string>& junk() {
    // 32767 and -32768 are the ends of the signed 16-bit range, 40000 lies beyond it, and
    // 99999999999 is too big for 32 bits.
    static const std::vector<std::string> texts = {
        "",      "abc", "2.5",      "-1",
        "0",     "7",   "40000",    "99999999999",
        " 3 ",   "ünf", "+4",       "1e3",
        "3 4",   "12",  "13",       "-32768",
        "32767", "\t2", "Level",    "Select Action",
        "-9999", "1",   "5",        "ß",
        "0x1",   "٣",   "32768000", std::string(200, '9'),
    };
    return texts;
}

// What a user answers an input box with, Cancel aside.
const std::vector<std::string>& answers() {
    // The whole numbers from 0 to 13 make up 14 of the 24 entries, so most answers are plausible
    // ones. The empty text stands twice and is drawn twice as often as any other.
    static const std::vector<std::string> texts = {
        "0",  "1", "2", "3",   "4",  "5",   "6",   "7",           "8",     "9",   "10", "11",
        "12", "",  "",  "abc", "-1", "2.5", " 3 ", "99999999999", "40000", "ünf", "+2", "13",
    };
    return texts;
}

// The keys pressed on a window: a letter, a digit, blank, Enter, Escape, a letter beyond ASCII.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> texts = {"x", "7", " ", "\r", "\u001b", "ü"};
    return texts;
}

enum class Move {
    Pick,
    Type,
    Tick,
    Select,
    Button,
    ClickOther,
    Menu,
    Shortcut,
    MainKey,
    AboutKey,
    AboutClick
};

// A weight counts only against the sum of all weights. kMoves adds up to 68, so Pick is drawn 20
// times in 68, before any move that turns out to be impossible is drawn again.
struct Weighted {
    Move move;
    int weight;
};

// Buttons and lists move the story on; the rest are there to be tried in between.
constexpr Weighted kMoves[] = {
    {Move::Pick, 20},   {Move::Type, 6},       {Move::Tick, 4},       {Move::Select, 6},
    {Move::Button, 16}, {Move::ClickOther, 2}, {Move::Menu, 5},       {Move::Shortcut, 1},
    {Move::MainKey, 1}, {Move::AboutKey, 4},   {Move::AboutClick, 3},
};

// About one walk in ten ends by quitting, somewhere along the way.
constexpr std::uint64_t kQuitOdds = 3000;

// Chooses each step from the controls shown at that moment. Every choice comes from the one seeded
// generator, so the same seed and the same readings give the same walk; an added or removed draw
// changes all the choices after it.
class RandomUser {
  public:
    // One walk in three is a patient user, who never starts a new character and seldom leaves a view:
    // only such walks fill most slots and run into what a full character does.
    explicit RandomUser(std::uint64_t seed) : random_(seed), patient_(below(3) == 0) {}

    Step next(script::Driver& driver) {
        Step step;
        // Two answers always wait, so an input box never finds the queue empty.
        while (queued_ < 2) {
            // Answers go ahead of the action, so they are waiting before it can open an input box.
            // The first step brings two; after a step that used one, the next brings one.
            step.lines.push_back(answerLine());
            ++queued_;
        }
        // The readings are stored as members because justShown and tryMove work with pointers into
        // them. Those pointers last only until the next step reads the windows again.
        main_ = shownControls(driver, kMainWindow);
        about_ = shownControls(driver, kAboutWindow);
        menus_ = &driver.menus();
        const auto fresh = justShown();
        if (below(kQuitOdds) == 0) {
            step.lines.push_back(quitLine());
            step.quits = true;
            return step;
        }
        // What the last step brought up is most often what a user goes on with: the level list after the
        // action, "Accept" after the price. Without that, few walks would ever buy anything.
        if (!fresh.empty() && below(4) < (patient_ ? 3u : 2u)) {
            // A patient user goes on with something new three times in four, others twice in four.
            // At the first step nothing was shown before, so every usable control counts as new.
            step.lines.push_back(useControl(*anyOf(fresh)));
            return step;
        }
        // Draws again until a move is possible. MainKey needs nothing to be shown, so the loop
        // always comes to an end.
        for (;;) {
            if (auto line = tryMove(chooseMove())) {
                step.lines.push_back(std::move(*line));
                return step;
            }
        }
    }

    // Must be told after each step how many answers were taken; otherwise queued_ would stay at
    // two and no more would be supplied.
    void answered(int count) { queued_ -= count; }

  private:
    // Gives a number from 0 to n - 1; n must not be zero. The plain remainder is slightly uneven,
    // which does not matter for such small n, and unlike the library's distributions it gives the
    // same numbers with every standard library.
    std::uint64_t below(std::uint64_t n) { return random_() % n; }

    // The items must not be empty, so callers check first. The result is a reference into the
    // list, which has to outlive its use.
    template <typename T>
    const T& anyOf(const std::vector<T>& items) {
        return items[below(items.size())];
    }

    // A closed window gives an empty list, so every move on it is found impossible without a check
    // of its own.
    static std::vector<ControlReading> shownControls(script::Driver& driver, std::string_view window) {
        std::vector<ControlReading> shown;
        if (driver.isOpen(window)) {
            for (auto& reading : driver.readAll(window)) {
                if (reading.shown) {
                    shown.push_back(std::move(reading));
                }
            }
        }
        return shown;
    }

    // The controls a user acts on that are shown now and were not before the last step.
    std::vector<const ControlReading*> justShown() {
        // A set that was moved from may hold anything, so it is cleared before it is filled again.
        std::set<std::string> before = std::move(shownBefore_);
        shownBefore_.clear();
        std::vector<const ControlReading*> fresh;
        for (const auto* c :
             ofKind(main_, {ControlKind::ComboBox, ControlKind::TextBox, ControlKind::CheckBox,
                            ControlKind::OptionButton, ControlKind::CommandButton})) {
            // Every usable control shown is remembered, new or not. One that vanishes for a step
            // counts as new when it returns, while a combo box first seen empty is not new when
            // its list fills later.
            shownBefore_.insert(c->ref);
            if (!before.contains(c->ref) && (c->kind != ControlKind::ComboBox || !c->list.empty())) {
                fresh.push_back(c);
            }
        }
        return fresh;
    }

    // A combo box must have a list with items here, because three times in four one is picked from
    // it. justShown leaves out the empty ones.
    std::string useControl(const ControlReading& c) {
        switch (c.kind) {
            case ControlKind::ComboBox:
                return below(4) != 0 ? "pick " + c.ref + " " + quoted(anyOf(c.list))
                                     : "type " + c.ref + " " + quoted(typedText(c));
            case ControlKind::TextBox:
                return "type " + c.ref + " " + quoted(typedText(c));
            case ControlKind::CheckBox:
                return "tick " + c.ref;
            case ControlKind::OptionButton:
                return "select " + c.ref;
            default:
                return "click " + c.ref;
        }
    }

    // The result points into the list passed in, so that must not be a temporary. A kind named
    // twice would give its controls twice.
    std::vector<const ControlReading*> ofKind(const std::vector<ControlReading>& controls,
                                              std::initializer_list<ControlKind> kinds) const {
        std::vector<const ControlReading*> found;
        for (const auto& c : controls) {
            for (const auto kind : kinds) {
                if (c.kind == kind) {
                    found.push_back(&c);
                }
            }
        }
        return found;
    }

    Move chooseMove() {
        int total = 0;
        // The sum and the search below must use the same weights, so the patient user's lower
        // weight for Menu, 2 instead of 5, is applied in one place.
        const auto weight = [this](const Weighted& m) {
            return patient_ && m.move == Move::Menu ? 2 : m.weight;
        };
        for (const auto& m : kMoves) {
            total += weight(m);
        }
        auto roll = static_cast<int>(below(static_cast<std::uint64_t>(total)));
        for (const auto& m : kMoves) {
            // Each move owns a stretch of the roll as long as its weight: 0 to 19 is Pick and 20
            // to 25 is Type. A roll of 23 is not below 20, becomes 3, and 3 is below 6.
            if (roll < weight(m)) {
                return m.move;
            }
            roll -= weight(m);
        }
        // Not reached, since the roll is smaller than the sum of the weights; the function only
        // needs a return here.
        return Move::Button;
    }

    // A line for the move, or nullopt when nothing shown now allows it.
    std::optional<std::string> tryMove(Move move) {
        switch (move) {
            case Move::Pick: {
                std::vector<const ControlReading*> lists;
                for (const auto* c : ofKind(main_, {ControlKind::ComboBox})) {
                    // An empty list has nothing to pick, and anyOf must not be given one.
                    if (!c->list.empty()) {
                        lists.push_back(c);
                    }
                }
                if (lists.empty()) {
                    return std::nullopt;
                }
                const auto* combo = anyOf(lists);
                return "pick " + combo->ref + " " + quoted(anyOf(combo->list));
            }
            case Move::Type: {
                // Typing works without a list, so unlike in Pick an empty combo box is kept.
                const auto boxes = ofKind(main_, {ControlKind::ComboBox, ControlKind::TextBox});
                if (boxes.empty()) {
                    return std::nullopt;
                }
                const auto* box = anyOf(boxes);
                return "type " + box->ref + " " + quoted(typedText(*box));
            }
            case Move::Tick:
                return onOneOf("tick", ofKind(main_, {ControlKind::CheckBox}));
            case Move::Select:
                return onOneOf("select", ofKind(main_, {ControlKind::OptionButton}));
            case Move::Button:
                return clickButton();
            case Move::ClickOther:
                return onOneOf("click",
                               ofKind(main_, {ControlKind::Label, ControlKind::Frame, ControlKind::Image}));
            case Move::Menu: {
                const auto names = commands([](const MenuCommandSpec& c) { return c.name; });
                return names.empty() ? std::nullopt : std::optional("menu " + byMenuWeight(names));
            }
            case Move::Shortcut: {
                const auto shortcuts = commands([](const MenuCommandSpec& c) { return c.shortcut; });
                return shortcuts.empty() ? std::nullopt : std::optional("shortcut " + anyOf(shortcuts));
            }
            case Move::MainKey:
                return "key Form1 " + quoted(anyOf(keys()));
            case Move::AboutKey:
                // With the About window closed there are no readings of it, and a key sent there
                // would be an error in the scenario, not in the program.
                if (about_.empty()) {
                    return std::nullopt;
                }
                return "key frmSplash " + quoted(anyOf(keys()));
            case Move::AboutClick:
                return onOneOf("click", ofKind(about_, {ControlKind::CommandButton, ControlKind::Label,
                                                        ControlKind::Frame, ControlKind::Image}));
        }
        return std::nullopt;
    }

    // The Remove buttons empty a slot at each click: as often as the others, they would leave little to
    // look at.
    std::optional<std::string> clickButton() {
        std::vector<const ControlReading*> buttons;
        for (const auto* b : ofKind(main_, {ControlKind::CommandButton})) {
            const bool removes = b->ref.find("Remove") != std::string::npos;
            // A button listed three times is drawn three times as often. With one Remove button
            // and two others the list has seven entries, and Remove is drawn once in seven.
            for (int copies = removes ? 1 : 3; copies > 0; --copies) {
                buttons.push_back(b);
            }
        }
        return onOneOf("click", buttons);
    }

    std::optional<std::string> onOneOf(const char* verb, const std::vector<const ControlReading*>& controls) {
        // Nothing to act on makes the move impossible, and the caller then draws another.
        if (controls.empty()) {
            return std::nullopt;
        }
        return std::string(verb) + " " + anyOf(controls)->ref;
    }

    // The views are where the work is done; New Character undoes it all, and the sheet pages, Print and
    // Help only look, so a user who chose them as often as the views would never get far.
    const std::string& byMenuWeight(const std::vector<std::string>& names) {
        static const std::vector<std::pair<std::string_view, int>> weights = {
            {"info", 4}, {"abilities", 4}, {"Actions", 6}, {"mods", 6}, {"New", 1},
        };
        // Running sums turn the weights into limits. For "info", "New" and a command not in the
        // table they are 4, 5 and 7; a roll of 4 is not below 4 but is below 5, so it gives "New".
        std::vector<int> cumulative;
        int total = 0;
        for (const auto& name : names) {
            int weight = 2;
            for (const auto& [command, w] : weights) {
                weight = command == name ? w : weight;
            }
            total += weight;
            cumulative.push_back(total);
        }
        const auto roll = static_cast<int>(below(static_cast<std::uint64_t>(total)));
        std::size_t i = 0;
        // Ends inside the list because the last sum is the total and the roll is below it. The
        // names must not be empty, which the caller has checked.
        while (cumulative[i] <= roll) {
            ++i;
        }
        return names[i];
    }

    // Junk, an item of the box's own list, or an item of some other list.
    std::string typedText(const ControlReading& box) {
        // One time in four each for the box's own list and for a list of the window, otherwise
        // junk. When the chosen list is missing or empty the choice falls through to junk too.
        const auto roll = below(4);
        if (roll == 0 && !box.list.empty()) {
            return anyOf(box.list);
        }
        if (roll == 1) {
            // Drawn from all combo boxes shown, so it can also be the box itself.
            const auto lists = ofKind(main_, {ControlKind::ComboBox});
            const auto* other = lists.empty() ? nullptr : anyOf(lists);
            if (other != nullptr && !other->list.empty()) {
                return anyOf(other->list);
            }
        }
        return anyOf(junk());
    }

    // The menu commands' names or shortcuts, Quit's left out: quitting ends a walk and has its own odds.
    template <typename Field>
    std::vector<std::string> commands(Field field) const {
        std::vector<std::string> found;
        for (const auto& menu : *menus_) {
            for (const auto& command : menu.commands) {
                const bool left = command.name == "Quit" || (patient_ && command.name == "New");
                // An empty field, such as a command without a shortcut, is skipped, since it would
                // make a line with no argument. A patient user never gets New by either way.
                if (!left && !field(command).empty()) {
                    found.push_back(field(command));
                }
            }
        }
        return found;
    }

    std::string answerLine() {
        // A cancel uses up an input box as an answer does, so it is counted in queued_ in the same
        // way.
        if (below(6) == 0) {
            return "cancel";
        }
        return "answer " + quoted(anyOf(answers()));
    }

    // The menu command, its shortcut, or the window's close button.
    std::string quitLine() {
        std::string shortcut;
        for (const auto& menu : *menus_) {
            for (const auto& command : menu.commands) {
                if (command.name == "Quit") {
                    shortcut = command.shortcut;
                }
            }
        }
        switch (below(3)) {
            case 0:
                return "menu Quit";
            case 1:
                // Without a shortcut this case becomes a close, which then comes up two times in
                // three.
                if (!shortcut.empty()) {
                    return "shortcut " + shortcut;
                }
                [[fallthrough]];
            default:
                return "close Form1";
        }
    }

    // Must stay declared before patient_: members are initialized in this order, and the
    // constructor draws patient_ from the generator.
    std::mt19937_64 random_;
    bool patient_;
    // Answers handed out and not yet taken by an input box.
    int queued_ = 0;
    std::vector<ControlReading> main_;
    std::vector<ControlReading> about_;
    std::set<std::string> shownBefore_;
    // Null until the first call of next, which sets it before anything reads it.
    const std::vector<MenuSpec>* menus_ = nullptr;
};

}  // namespace

Walk randomWalk(std::uint64_t seed, int steps, const Tolerated& tolerated) {
    Walk walk;
    walk.seed = seed;
    startTrail("# random walk, seed " + std::to_string(seed) + "\n");
    Session session;
    RandomUser user(seed);
    for (int i = 0; i < steps; ++i) {
        // The step is stored before it is played, so a failing walk holds the step that broke it
        // as its last one.
        walk.steps.push_back(user.next(session.driver()));
        const Step& step = walk.steps.back();
        extendTrail(step);
        if (auto fault = playStep(session, step, tolerated)) {
            walk.failure = Failure{walk.steps.size() - 1, std::move(*fault)};
            break;
        }
        // Before the next step is chosen, so that it brings new answers for those just used.
        user.answered(session.takeAnswered());
        if (step.quits) {
            break;
        }
    }
    // Taken after the loop, so a walk that fails or quits has its output and state too.
    walk.output = session.output();
    walk.finalState = session.driver().state();
    return walk;
}

// ---------------------------------------------------------------------------------------------------------
// Shortening

std::vector<Step> shorten(std::vector<Step> steps, const FailsTest& fails) {
    // Chunks first, halving their size, then single steps, each size tried until nothing more goes.
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1; chunk /= 2) {
        // Sizes halve down to one: ten steps are tried in chunks of 5, 2 and 1. A removal can make
        // another possible further up, so passes of one size repeat until a whole pass removes
        // nothing.
        bool cut = true;
        while (cut) {
            cut = false;
            for (std::size_t start = 0; start < steps.size();) {
                std::vector<Step> candidate(steps.begin(),
                                            steps.begin() + static_cast<std::ptrdiff_t>(start));
                const auto end = std::min(steps.size(), start + chunk);
                candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end),
                                 steps.end());
                // Steps are replaced only by a list that fails, so if the first list fails, the
                // result does too. An empty list is never tried.
                if (!candidate.empty() && fails(candidate)) {
                    steps = std::move(candidate);
                    // start stays where it is, because the steps behind the cut have moved up to
                    // it.
                    cut = true;
                } else {
                    start += chunk;
                }
            }
        }
        if (chunk == 1) {
            break;
        }
    }
    // Then the answers that no input box took.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The last line of a step is its action and is never removed; only the lines before it are
        // tried. After a removal j stays, since the next line now stands there.
        for (std::size_t j = 0; j + 1 < steps[i].lines.size();) {
            auto candidate = steps;
            candidate[i].lines.erase(candidate[i].lines.begin() + static_cast<std::ptrdiff_t>(j));
            if (fails(candidate)) {
                steps = std::move(candidate);
            } else {
                ++j;
            }
        }
    }
    return steps;
}

std::vector<Step> shortenFailure(const std::vector<Step>& steps, const Failure& failure,
                                 const Tolerated& tolerated) {
    const auto& signature = failure.fault.signature;
    // Failing is not enough: a list that fails with another signature would tell of another fault,
    // so it is refused.
    auto fails = [&](const std::vector<Step>& candidate) {
        const auto found = replay(candidate, tolerated);
        return found && found->fault.signature == signature;
    };
    std::vector<Step> upToFailure(steps.begin(),
                                  steps.begin() + static_cast<std::ptrdiff_t>(failure.step + 1));
    auto shortest = shorten(std::move(upToFailure), fails);
    // Nothing after the step that fails belongs to the story.
    if (const auto found = replay(shortest, tolerated)) {
        // A list may already fail before its last step. If the third of five steps fails, the
        // index is 2 and three steps are kept.
        shortest.resize(found->step + 1);
    }
    return shortest;
}

// Header lines become comments, so each must be free of line breaks, or its rest would be played
// as a command. Without a fault there are no proof lines.
std::string scenarioText(const std::vector<std::string>& header, const std::vector<Step>& steps,
                         const Fault* fault) {
    std::string text;
    for (const auto& line : header) {
        text += "# " + line + "\n";
    }
    for (const auto& step : steps) {
        for (const auto& line : step.lines) {
            text += line + "\n";
        }
    }
    if (fault != nullptr) {
        for (const auto& line : fault->proof) {
            text += line + "\n";
        }
    }
    return text;
}

// Unlike a Session, this connects the driver straight to the player and plays the text in a single
// call. It shows whether the written scenario fails on its own, proof lines included.
Played playWhole(const std::string& text) {
    std::ostringstream out;
    script::Player player(out);
    const auto driver = script::makeHeadlessDriver(player);
    std::istringstream in(text);
    Played played;
    played.status = player.play(in, *driver);
    played.output = out.str();
    played.finalState = driver->state();
    return played;
}

}  // namespace chargen::walk
