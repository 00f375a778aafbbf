/*
 * Plays a scenario against a Driver and writes what happens as JSON lines. Each line read is
 * parsed and run; a user's action goes through a table row whose check may refuse it before its
 * perform reaches the driver. While perform runs, the driver calls back into Player's sink
 * methods, which write events and take their answers from the queue that earlier scenario lines
 * filled. An error found in such a callback is held in pendingError_, silences the events after it
 * and is thrown once perform returns. A scenario error ends the run, while a failed expectation is
 * only counted.
 */
#include "tools/character-script/player.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "tools/character-script/control_line.h"
#include "tools/character-script/file_dialog_rule.h"

namespace chargen::script {

namespace {

Json fieldJson(std::int16_t number) {
    return Json(int{number});
}
Json fieldJson(const std::string& text) {
    return Json(text);
}
// Items keep their slot order, so slot k of the record becomes index k - 1 of the JSON array;
// actual() counts on this when an expectation names a slot.
template <typename T, int Count>
Json fieldJson(const SlotArray<T, Count>& slots) {
    Json items = Json::array();
    for (const auto& item : slots) {
        items.push_back(fieldJson(item));
    }
    return items;
}

// Json keeps insertion order, so the fields come out in the order forEachField visits them. The
// names are the same ones that actual() compares with the field an expectation names.
Json stateJson(const CharacterState& state) {
    Json fields = Json::object();
    forEachField(state, [&](std::string_view name, const auto& field) { fields[name] = fieldJson(field); });
    return fields;
}

// Gives a reading or throws, so callers never handle a missing control themselves. The window is
// tested first, so that a closed window is reported as such and not as one lacking the control.
ControlReading readControl(Driver& driver, const Target& target) {
    if (!driver.isOpen(target.window)) {
        throw ScenarioError(target.window + " is not open");
    }
    auto reading = driver.read(target.window, target.ref);
    if (!reading) {
        throw ScenarioError(target.window + " has no control " +
                            Ref(target.ref.name, target.ref.index).text());
    }
    return *reading;
}

// "a Label", "an Image"
std::string withArticle(ControlKind kind) {
    const std::string name(kindName(kind));
    return (name.front() == 'I' || name.front() == 'O' ? "an " : "a ") + name;
}

// The kinds a command works on, with how the complaint names them.
void requireKind(const ControlReading& r, const std::vector<ControlKind>& kinds, std::string_view verb,
                 std::string_view wanted) {
    // For a tick on a label the complaint reads, after the control's name, "is a Label; tick works
    // on a check box".
    if (std::ranges::find(kinds, r.kind) != kinds.end()) {
        return;
    }
    throw ScenarioError(r.ref + " is " + withArticle(r.kind) + "; " + std::string(verb) + " works on " +
                        std::string(wanted));
}

void requireShown(const ControlReading& r) {
    if (!r.shown) {
        throw ScenarioError(r.ref + " is not shown");
    }
}

void requireWindowOpen(const Driver& driver, std::string_view window) {
    if (!driver.isOpen(window)) {
        throw ScenarioError(std::string(window) + " is not open");
    }
}

// Looks a command up by name or by shortcut, the caller leaving the other one empty; the first
// match in menu order wins. The result points into what driver.menus() returns, so use it before
// the program acts again and don't keep it.
const MenuCommandSpec* findMenuCommand(const Driver& driver, std::string_view name,
                                       std::string_view shortcut) {
    const auto named = [&](const MenuCommandSpec& command) {
        // Without the test for an empty name, a lookup by shortcut would match any command that
        // has no name.
        return (!name.empty() && command.name == name) || command.hasShortcut(shortcut);
    };
    for (const auto& menu : driver.menus()) {
        const auto command = std::ranges::find_if(menu.commands, named);
        if (command != menu.commands.end()) {
            return &*command;
        }
    }
    return nullptr;
}

void requireMainWindow(const Driver& driver) {
    if (!driver.isOpen(kMainWindow)) {
        throw ScenarioError("the main window is closed");
    }
}

// Undo and Redo with nothing to undo or redo.
void requireEnabled(const MenuCommandSpec& command) {
    if (!command.enabled) {
        throw ScenarioError("the menu command " + command.name + " is disabled");
    }
}

// ---- The verbs of the user's actions ----

// A verb of an action: how it is checked before the program sees it, so that a refused command changes
// nothing, and what it does then.
struct ActionVerb {
    Verb verb;
    // Receives its own row, so that one function can serve several verbs and still find their
    // word, kinds and wording.
    void (*check)(const ActionVerb&, const Command&, Driver&);
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes from the command and the driver. It runs only after check has returned without
    // throwing.
    void (*perform)(const Command&, Driver&);
    // For the verbs on a control: their word, the kinds of control they work on and how the complaint
    // names those.
    std::string_view word = {};
    // Stays empty for verbs whose check doesn't call checkControl; with checkControl an empty list
    // would refuse every control.
    std::vector<ControlKind> kinds = {};
    std::string_view wanted = {};
};

// "Recent(2)": the second item of a command with numbered items.
void checkMenu(const ActionVerb& /*verb*/, const Command& command, Driver& driver) {
    const auto named = parseRef(command.word);
    // When the word does not parse as a reference it is looked up whole, and index below becomes
    // kNoIndex.
    const auto* menuCommand =
        named ? findMenuCommand(driver, named->name, {}) : findMenuCommand(driver, command.word, {});
    if (menuCommand == nullptr) {
        throw ScenarioError("no menu command " + command.word);
    }
    // Comes after the lookup, so a misspelt command is reported as unknown even when the main
    // window is closed.
    requireMainWindow(driver);
    requireEnabled(*menuCommand);
    const int index = named ? named->index : kNoIndex;
    // An index on a command without numbered items is refused rather than ignored: "Undo(1)" gives
    // "no menu command Undo(1)" if Undo has no such items.
    if (!menuCommand->numberedItems) {
        if (index != kNoIndex) {
            throw ScenarioError("no menu command " + command.word);
        }
        return;
    }
    // This also guards the uses of named below: when parseRef gave nothing, index is kNoIndex and
    // the function has thrown before named is dereferenced.
    if (index == kNoIndex) {
        throw ScenarioError(command.word + " lists items: write " + command.word + "(k)");
    }
    const int count = driver.itemCount(named->name);
    // Items count from 1. With three items, Recent(4) is refused with "Recent(4): Recent has the
    // items 1 to 3"; with a count of 0 every index is refused and the text says "no items".
    if (index < 1 || index > count) {
        throw ScenarioError(command.word + ": " + named->name + " has " +
                            (count == 0 ? "no items" : "the items 1 to " + std::to_string(count)));
    }
}

void chooseMenu(const Command& command, Driver& driver) {
    // Splits the word the same way as checkMenu, which has already made sure that an index is
    // present exactly when the command has numbered items.
    if (const auto named = parseRef(command.word); named && named->index != kNoIndex) {
        driver.chooseMenuItem(named->name, named->index);
    } else {
        driver.chooseMenu(command.word);
    }
}

// A shortcut meets the same conditions as the menu command behind it: the main window must be open
// and the command enabled.
void checkShortcut(const ActionVerb& /*verb*/, const Command& command, Driver& driver) {
    const auto* menuCommand = findMenuCommand(driver, {}, command.word);
    if (menuCommand == nullptr) {
        throw ScenarioError("no menu command has the shortcut " + command.word);
    }
    requireMainWindow(driver);
    requireEnabled(*menuCommand);
}

// The checks shared by the verbs on a control: it must exist in an open window, be of a fitting
// kind and be shown, reported in that order. The reading is returned so that checkPick can search
// its list without asking the driver again.
ControlReading checkControl(const ActionVerb& verb, const Command& command, Driver& driver) {
    auto control = readControl(driver, command.target);
    requireKind(control, verb.kinds, verb.word, verb.wanted);
    requireShown(control);
    return control;
}

// Drops the reading, because the table's check pointer needs a function that returns nothing.
void checkOnControl(const ActionVerb& verb, const Command& command, Driver& driver) {
    checkControl(verb, command, driver);
}

void checkPick(const ActionVerb& verb, const Command& command, Driver& driver) {
    const auto control = checkControl(verb, command, driver);
    // The text must equal an item exactly, including case and blanks.
    if (std::ranges::find(control.list, command.text) == control.list.end()) {
        throw ScenarioError("\"" + command.text + "\" is not an item of the list of " + control.ref);
    }
}

void checkWindowOpen(const ActionVerb& /*verb*/, const Command& command, Driver& driver) {
    requireWindowOpen(driver, command.word);
}

void checkClose(const ActionVerb& /*verb*/, const Command& command, Driver& driver) {
    requireWindowOpen(driver, command.word);
    // The About box is a dialog without title-bar buttons; it closes on a click or a key.
    if (command.word == kAboutWindow) {
        throw ScenarioError("frmSplash has no close button");
    }
}

// Every kind of control may have a context menu; whether it has one is the program's to say.
void checkContext(const ActionVerb& /*verb*/, const Command& command, Driver& driver) {
    // No requireKind here, so the row for this verb carries no kinds.
    const auto control = readControl(driver, command.target);
    requireShown(control);
    const auto items = driver.contextItems(command.target.window, command.target.ref);
    // Told apart from an unknown item, so the complaint says whether the menu or just the item is
    // missing.
    if (items.empty()) {
        throw ScenarioError(control.ref + " has no context menu");
    }
    if (std::ranges::find(items, command.text) == items.end()) {
        throw ScenarioError("\"" + command.text + "\" is not an item of the context menu of " + control.ref);
    }
}

// The table is built on the first call and lives until the program ends, so pointers to its rows
// stay valid. A new action needs a row here; run() passes any verb it doesn't handle itself on to
// act().
const std::vector<ActionVerb>& actionVerbs() {
    using K = ControlKind;
    // clang-format off
    static const std::vector<ActionVerb> verbs = {
        {.verb = Verb::Menu, .check = checkMenu, .perform = chooseMenu},
        {.verb = Verb::Shortcut, .check = checkShortcut,
         .perform = [](const Command& c, Driver& d) { d.pressShortcut(c.word); }},
        {.verb = Verb::Click, .check = checkOnControl,
         .perform = [](const Command& c, Driver& d) { d.click(c.target.window, c.target.ref); },
         .word = "click", .kinds = {K::CommandButton, K::Label, K::Frame, K::Image},
         .wanted = "a command button, label, frame or image"},
        {.verb = Verb::Pick, .check = checkPick,
         .perform = [](const Command& c, Driver& d) { d.pick(c.target.window, c.target.ref, c.text); },
         .word = "pick", .kinds = {K::ComboBox}, .wanted = "a combo box"},
        {.verb = Verb::Type, .check = checkOnControl,
         .perform = [](const Command& c, Driver& d) { d.type(c.target.window, c.target.ref, c.text); },
         .word = "type", .kinds = {K::ComboBox, K::TextBox}, .wanted = "a combo box or text box"},
        {.verb = Verb::Tick, .check = checkOnControl,
         .perform = [](const Command& c, Driver& d) { d.tick(c.target.window, c.target.ref); },
         .word = "tick", .kinds = {K::CheckBox}, .wanted = "a check box"},
        {.verb = Verb::Select, .check = checkOnControl,
         .perform = [](const Command& c, Driver& d) { d.select(c.target.window, c.target.ref); },
         .word = "select", .kinds = {K::OptionButton}, .wanted = "an option button"},
        {.verb = Verb::Key, .check = checkWindowOpen,
         .perform = [](const Command& c, Driver& d) { d.pressKey(c.word, c.text); }},
        {.verb = Verb::Close, .check = checkClose,
         .perform = [](const Command& c, Driver& d) { d.closeWindow(c.word); }},
        {.verb = Verb::Context, .check = checkContext,
         .perform = [](const Command& c, Driver& d) { d.chooseContextItem(c.target.window, c.target.ref, c.text); }},
    };
    // clang-format on
    return verbs;
}

// Null when the verb has no row. act() then checks and performs nothing, but still clears the
// recorded messages and inputs.
const ActionVerb* findActionVerb(Verb verb) {
    const auto& verbs = actionVerbs();
    const auto found = std::ranges::find(verbs, verb, &ActionVerb::verb);
    return found == verbs.end() ? nullptr : &*found;
}

}  // namespace

void Player::write(const Json& line) {
    writeLine(writeJson(line));
}

void Player::writeLine(const std::string& line) {
    // After the first failure nothing more is written, so the reason kept is that of the first
    // line lost.
    if (outputFailure_) {
        return;
    }
    // Every line is flushed as it is written, so a reader at the other end of a pipe sees it at once and
    // a full disk or a closed pipe shows here, not at exit when nobody looks.
    errno = 0;
    out_ << line << '\n' << std::flush;
    if (!out_) {
        // Taken right after the write, before another call can change errno. It was set to 0
        // beforehand, so a nonzero value comes from this write; a stream that fails without
        // setting it gets the general text.
        const int error = errno;
        outputFailure_ = error != 0 ? std::strerror(error) : "the output stream failed";
    }
}

void Player::writeError(const std::string& text, int line) {
    write({{"error", text}, {"line", line}});
}

int Player::play(std::istream& scenario, Driver& driver) {
    const int status = playLines(scenario, driver);
    // A failed output outranks any other result, including a scenario error whose own line may be
    // the one that was lost.
    return outputFailure_ ? kOutputFailed : status;
}

int Player::playLines(std::istream& scenario, Driver& driver) {
    LineReader lines(scenario);
    std::string raw;
    // The output is tested before each read, so no further command reaches the program once its
    // results can't be reported.
    while (!outputFailure_ && lines.next(raw)) {
        // Kept in a member because expect() needs the number for the line it writes about a failed
        // expectation.
        line_ = lines.number();
        try {
            const auto command = parseLine(raw);
            if (command) {
                run(*command, driver);
            }
        } catch (const ScenarioError& e) {
            writeError(e.what(), line_);
            // The run stops at the first error, so later lines are not played and answers left in
            // the queue are not reported.
            return kScenarioError;
        } catch (const std::exception& e) {
            // A fault of the program rather than of the scenario; it stops the run all the same.
            writeError(std::string("the program failed: ") + e.what(), line_);
            return kScenarioError;
        }
    }
    // The loop also ends when the output fails, perhaps before the scenario's end, so this comes
    // before the conclusions drawn from having read everything.
    if (outputFailure_) {
        return kOutputFailed;
    }
    // The end of the input doesn't set badbit, so this is true only for a real read error, which
    // would otherwise pass as a shorter scenario.
    if (scenario.bad()) {
        writeError("cannot read the scenario", 0);
        return kScenarioError;
    }
    // Leftover answers are reported but don't change the exit status.
    if (!queued_.empty()) {
        write({{"unused_answers", static_cast<int>(queued_.size())}});
    }
    return failures_ > 0 ? kSomeFailed : kAllHeld;
}

void Player::run(const Command& command, Driver& driver) {
    const bool afterExitAllowed = command.verb == Verb::Expect && command.expect != ExpectForm::Property &&
                                  command.expect != ExpectForm::StateField;
    if (exited_ && !afterExitAllowed) {
        throw ScenarioError(
            "the program has ended: only expect messages, expect inputs and expect open may follow");
    }
    switch (command.verb) {
        case Verb::Answer:
        case Verb::File:
        case Verb::Reply:
        case Verb::Cancel:
            // Answers are queued ahead of the action that brings up the box, and are used in the
            // order given. The source line is kept for the complaint when the wrong kind of box
            // comes up.
            queued_.push_back({command.verb, command.text, command.source});
            break;
        case Verb::Title:
            write({{"title", driver.title()}});
            break;
        case Verb::Show:
        case Verb::State:
        case Verb::Dump:
            check(command, driver);
            break;
        case Verb::Expect:
            expect(command, driver);
            break;
        default:
            act(command, driver);
            break;
    }
}

void Player::act(const Command& command, Driver& driver) {
    const auto* verb = findActionVerb(command.verb);
    // Everything is checked before the program sees the command, so a refused command changes nothing.
    if (verb != nullptr) {
        verb->check(*verb, command, driver);
    }
    // Cleared after the check and before perform, since the sink methods fill both lists while
    // perform runs. The expect lines that follow thus see what the latest action brought up, and
    // several of them can look at the same lists.
    messages_.clear();
    inputs_.clear();
    if (verb != nullptr) {
        verb->perform(command, driver);
    }
    // The sink methods record an error instead of throwing it, so it surfaces here, after the
    // driver has returned. It is never reset, because the exception ends the run.
    if (pendingError_) {
        throw ScenarioError(*pendingError_);
    }
}

void Player::check(const Command& command, Driver& driver) {
    switch (command.verb) {
        case Verb::Show:
            write(controlLine(readControl(driver, command.target), false));
            break;
        case Verb::Dump:
            // The main window comes before the About box, and a closed window is left out without
            // an error; the record's state follows even when neither is open.
            for (const auto window : {kMainWindow, kAboutWindow}) {
                if (driver.isOpen(window)) {
                    for (const auto& reading : driver.readAll(window)) {
                        writeLine(controlLineText(reading, true));
                    }
                }
            }
            write({{"state", stateJson(driver.state())}});
            break;
        default:
            write({{"state", stateJson(driver.state())}});
            break;
    }
}

// Finds the value an expectation is compared with. Asking for something that does not exist throws
// and ends the run, as opposed to a value that merely differs, which expect() counts as a failure.
Json Player::actual(const Command& command, Driver& driver) const {
    switch (command.expect) {
        case ExpectForm::Property: {
            const auto reading = readControl(driver, command.target);
            // Built with the same call as the line that Show writes, so any key seen there can be
            // named in an expectation.
            const Json line = controlLine(reading, false);
            const auto value = line.find(command.word);
            if (value == line.end()) {
                throw ScenarioError(reading.ref + " is " + withArticle(reading.kind) + ", which has no " +
                                    command.word);
            }
            return *value;
        }
        case ExpectForm::StateField: {
            // forEachField calls back for each field with its own type, so the match is converted
            // to Json and carried out of the lambda; it stays empty when no name matches.
            std::optional<Json> whole;
            forEachField(driver.state(), [&](std::string_view name, const auto& field) {
                if (name == command.word) {
                    whole = fieldJson(field);
                }
            });
            if (!whole) {
                throw ScenarioError("the record has no field " + command.word);
            }
            // Without a slot number the field is compared whole, a slotted one as an array.
            if (command.slot == kNoIndex) {
                return *whole;
            }
            if (!whole->is_array()) {
                throw ScenarioError(command.word + " has no slots");
            }
            const auto count = static_cast<int>(whole->size());
            if (command.slot < 1 || command.slot > count) {
                throw ScenarioError(command.word + " has the slots 1 to " + std::to_string(count));
            }
            // The range check above keeps this inside the array: slot 1 reads index 0, and the
            // last slot reads index count - 1.
            return (*whole)[static_cast<std::size_t>(command.slot - 1)];
        }
        case ExpectForm::Messages:
            return messages_;
        case ExpectForm::Inputs:
            return inputs_;
        case ExpectForm::Open:
            return driver.isOpen(command.word);
        case ExpectForm::Title:
            return driver.title();
    }
    return {};
}

void Player::expect(const Command& command, Driver& driver) {
    const Json held = actual(command, driver);
    // sameJson rather than ==, so that 2 and 2.0 agree and the order of an object's members
    // doesn't matter.
    if (!sameJson(held, command.value)) {
        // Only counted, so the remaining lines still run; a count above 0 makes the final status
        // kSomeFailed.
        ++failures_;
        write({{"failed", command.source}, {"line", line_}, {"actual", held}});
    }
}

void Player::messageShown(const std::string& text, const std::string& title) {
    // With an error pending the run is about to stop, so what the program still does on its way
    // back is neither recorded nor written. The other sink methods do the same.
    if (pendingError_) {
        return;
    }
    messages_.push_back(text);
    write({{"message", text}, {"title", title}});
}

// Takes the next queued line for a box that came up. An empty result means that pendingError_ is
// set, now or from before, and the caller passes the emptiness on to the driver.
std::optional<Player::Queued> Player::takeQueued(Verb fits, const std::string& box,
                                                 const std::string& about) {
    if (pendingError_) {
        return std::nullopt;
    }
    if (queued_.empty()) {
        pendingError_ = box + " came up with nothing queued to answer it: " + about;
        return std::nullopt;
    }
    Queued next = queued_.front();
    // Cancel fits every kind of box. Otherwise the kinds must agree: a queued Reply does not
    // answer an input box, and the search does not skip ahead to a later Answer.
    if (next.verb != fits && next.verb != Verb::Cancel) {
        pendingError_ = box + " came up (" + about + "), but the next queued line is " + next.source;
        return std::nullopt;
    }
    // Removed only once it fits; next is a copy, so it outlives the removal.
    queued_.pop_front();
    return next;
}

std::optional<EventSink::Answer> Player::inputRequested(const std::string& prompt) {
    const auto next = takeQueued(Verb::Answer, "an input box", prompt);
    if (!next) {
        return std::nullopt;
    }
    const bool cancelled = next->verb == Verb::Cancel;
    inputs_.push_back(prompt);
    // A cancelled box and an empty answer look the same in the output; only the flag in the
    // returned Answer tells them apart.
    write({{"input", prompt}, {"answer", cancelled ? std::string() : next->text}});
    return Answer{cancelled ? std::string() : next->text, cancelled};
}

std::optional<EventSink::FileChoice> Player::fileRequested(std::string_view kind) {
    const auto next = takeQueued(Verb::File, "a file dialog", std::string(kind));
    if (!next) {
        return std::nullopt;
    }
    const bool cancelled = next->verb == Verb::Cancel;
    const std::string path = cancelled ? std::string() : next->text;
    // Written before the path is judged, so a refused choice still appears in the output, ahead of
    // the error.
    write({{"file", kind}, {"path", path}});
    // Decided here for both modes; the driver cancels the dialog, and the program sees nothing.
    if (!cancelled && fileDialogRefuses(kind, path)) {
        pendingError_ = "the file dialog did not accept " + path;
        return std::nullopt;
    }
    return FileChoice{path, cancelled};
}

std::optional<std::string> Player::questionAsked(const std::string& question, const std::string& title,
                                                 const std::vector<std::string>& buttons) {
    const auto next = takeQueued(Verb::Reply, "a question", question);
    if (!next) {
        return std::nullopt;
    }
    // A cancel presses the last button, as closing the box does.
    const std::string pressed = next->verb == Verb::Cancel && !buttons.empty() ? buttons.back() : next->text;
    // Also catches a cancel on a question without buttons: there is no last button to press then,
    // so the queued text is looked for and not found.
    if (std::ranges::find(buttons, pressed) == buttons.end()) {
        std::string names;
        for (const auto& button : buttons) {
            // Each name is quoted, with a comma before all but the first: Yes and No give "Yes",
            // "No".
            names += (names.empty() ? "\"" : ", \"") + button + "\"";
        }
        pendingError_ = "the question \"" + question + "\" has no button \"" + pressed + "\", only " + names;
        return std::nullopt;
    }
    write({{"question", question}, {"title", title}, {"answer", pressed}});
    return pressed;
}

void Player::dialogRefused(const std::string& why) {
    // The first error is kept, as later ones may only follow from it.
    if (!pendingError_) {
        pendingError_ = why;
    }
}

void Player::windowOpened(std::string_view window) {
    if (!pendingError_) {
        write({{"window", window}, {"open", true}});
    }
}

void Player::windowClosed(std::string_view window) {
    if (!pendingError_) {
        write({{"window", window}, {"open", false}});
    }
}

void Player::printed(std::string_view window) {
    if (!pendingError_) {
        write({{"print", window}});
    }
}

void Player::exported(const std::string& path) {
    if (!pendingError_) {
        write({{"export", path}});
    }
}

void Player::programExited() {
    // Set even with an error pending, unlike the output line below. From here on run() refuses
    // commands that need the program.
    exited_ = true;
    if (!pendingError_) {
        write({{"exit", true}});
    }
}

}  // namespace chargen::script
