#include "tools/character-script/player.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <istream>
#include <ostream>

namespace chargen::script {

namespace {

Json controlLine(const ControlReading& r, bool withLayout) {
    Json line = {{"control", r.ref}, {"kind", kindName(r.kind)}, {"visible", r.visible}, {"shown", r.shown}};
    if (hasCaption(r.kind)) {
        line["caption"] = r.caption;
    }
    if (hasText(r.kind)) {
        line["text"] = r.text;
    }
    if (r.kind == ControlKind::CheckBox) {
        line["value"] = r.value;
    } else if (r.kind == ControlKind::OptionButton) {
        line["value"] = r.value != 0;
    }
    if (withLayout) {
        line["container"] = r.container;
        line["left"] = r.place.left;
        line["top"] = r.place.top;
        line["width"] = r.place.width;
        line["height"] = r.place.height;
        if (r.kind == ControlKind::ComboBox) {
            line["list"] = r.list;
        }
    }
    return line;
}

Json fieldJson(std::int16_t number) {
    return Json(int{number});
}
Json fieldJson(const std::string& text) {
    return Json(text);
}
template <typename T, int Count>
Json fieldJson(const SlotArray<T, Count>& slots) {
    Json items = Json::array();
    for (const auto& item : slots) {
        items.push_back(fieldJson(item));
    }
    return items;
}

Json stateJson(const CharacterState& state) {
    Json fields = Json::object();
    forEachField(state, [&](std::string_view name, const auto& field) { fields[name] = fieldJson(field); });
    return fields;
}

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
void requireKind(const ControlReading& r, std::initializer_list<ControlKind> kinds, std::string_view verb,
                 std::string_view wanted) {
    for (const auto kind : kinds) {
        if (r.kind == kind) {
            return;
        }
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

const MenuCommandSpec* findMenuCommand(const Driver& driver, std::string_view name,
                                       std::string_view shortcut) {
    for (const auto& menu : driver.menus()) {
        for (const auto& command : menu.commands) {
            if ((!name.empty() && command.name == name) || command.hasShortcut(shortcut)) {
                return &command;
            }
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

}  // namespace

void Player::write(const Json& line) {
    if (outputFailure_) {
        return;
    }
    // Every line is flushed as it is written, so a reader at the other end of a pipe sees it at once and
    // a full disk or a closed pipe shows here, not at exit when nobody looks.
    errno = 0;
    out_ << writeJson(line) << '\n' << std::flush;
    if (!out_) {
        const int error = errno;
        outputFailure_ = error != 0 ? std::strerror(error) : "the output stream failed";
    }
}

void Player::writeError(const std::string& text, int line) {
    write({{"error", text}, {"line", line}});
}

int Player::play(std::istream& scenario, Driver& driver) {
    const int status = playLines(scenario, driver);
    return outputFailure_ ? kOutputFailed : status;
}

int Player::playLines(std::istream& scenario, Driver& driver) {
    LineReader lines(scenario);
    std::string raw;
    while (!outputFailure_ && lines.next(raw)) {
        line_ = lines.number();
        try {
            const auto command = parseLine(raw);
            if (command) {
                run(*command, driver);
            }
        } catch (const ScenarioError& e) {
            writeError(e.what(), line_);
            return kScenarioError;
        } catch (const std::exception& e) {
            // A fault of the program rather than of the scenario; it stops the run all the same.
            writeError(std::string("the program failed: ") + e.what(), line_);
            return kScenarioError;
        }
    }
    if (outputFailure_) {
        return kOutputFailed;
    }
    if (scenario.bad()) {
        writeError("cannot read the scenario", 0);
        return kScenarioError;
    }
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
    // Everything is checked before the program sees the command, so a refused command changes nothing.
    std::optional<ControlReading> control;
    switch (command.verb) {
        case Verb::Menu: {
            // "Recent(2)": the second item of a command with numbered items.
            const auto named = parseRef(command.word);
            const auto* menuCommand =
                named ? findMenuCommand(driver, named->name, {}) : findMenuCommand(driver, command.word, {});
            if (menuCommand == nullptr) {
                throw ScenarioError("no menu command " + command.word);
            }
            requireMainWindow(driver);
            requireEnabled(*menuCommand);
            if (menuCommand->numberedItems) {
                if (named->index == kNoIndex) {
                    throw ScenarioError(command.word + " lists items: write " + command.word + "(k)");
                }
                const int count = driver.itemCount(named->name);
                if (named->index < 1 || named->index > count) {
                    throw ScenarioError(command.word + ": " + named->name + " has " +
                                        (count == 0 ? "no items" : "the items 1 to " + std::to_string(count)));
                }
            } else if (named->index != kNoIndex) {
                throw ScenarioError("no menu command " + command.word);
            }
            break;
        }
        case Verb::Shortcut: {
            const auto* menuCommand = findMenuCommand(driver, {}, command.word);
            if (menuCommand == nullptr) {
                throw ScenarioError("no menu command has the shortcut " + command.word);
            }
            requireMainWindow(driver);
            requireEnabled(*menuCommand);
            break;
        }
        case Verb::Click:
            control = readControl(driver, command.target);
            requireKind(
                *control,
                {ControlKind::CommandButton, ControlKind::Label, ControlKind::Frame, ControlKind::Image},
                "click", "a command button, label, frame or image");
            break;
        case Verb::Pick:
            control = readControl(driver, command.target);
            requireKind(*control, {ControlKind::ComboBox}, "pick", "a combo box");
            break;
        case Verb::Type:
            control = readControl(driver, command.target);
            requireKind(*control, {ControlKind::ComboBox, ControlKind::TextBox}, "type",
                        "a combo box or text box");
            break;
        case Verb::Tick:
            control = readControl(driver, command.target);
            requireKind(*control, {ControlKind::CheckBox}, "tick", "a check box");
            break;
        case Verb::Select:
            control = readControl(driver, command.target);
            requireKind(*control, {ControlKind::OptionButton}, "select", "an option button");
            break;
        case Verb::Key:
            requireWindowOpen(driver, command.word);
            break;
        case Verb::Close:
            requireWindowOpen(driver, command.word);
            // The About box is a dialog without title-bar buttons; it closes on a click or a key.
            if (command.word == kAboutWindow) {
                throw ScenarioError("frmSplash has no close button");
            }
            break;
        default:
            break;
    }
    if (control) {
        requireShown(*control);
    }
    if (command.verb == Verb::Pick) {
        bool listed = false;
        for (const auto& item : control->list) {
            listed = listed || item == command.text;
        }
        if (!listed) {
            throw ScenarioError("\"" + command.text + "\" is not an item of the list of " + control->ref);
        }
    }

    messages_.clear();
    inputs_.clear();
    const auto& window = command.target.window;
    const auto& ref = command.target.ref;
    switch (command.verb) {
        case Verb::Menu:
            if (const auto named = parseRef(command.word); named && named->index != kNoIndex) {
                driver.chooseMenuItem(named->name, named->index);
            } else {
                driver.chooseMenu(command.word);
            }
            break;
        case Verb::Shortcut:
            driver.pressShortcut(command.word);
            break;
        case Verb::Click:
            driver.click(window, ref);
            break;
        case Verb::Pick:
            driver.pick(window, ref, command.text);
            break;
        case Verb::Type:
            driver.type(window, ref, command.text);
            break;
        case Verb::Tick:
            driver.tick(window, ref);
            break;
        case Verb::Select:
            driver.select(window, ref);
            break;
        case Verb::Key:
            driver.pressKey(command.word, command.text);
            break;
        case Verb::Close:
            driver.closeWindow(command.word);
            break;
        default:
            break;
    }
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
            for (const auto window : {kMainWindow, kAboutWindow}) {
                if (driver.isOpen(window)) {
                    for (const auto& reading : driver.readAll(window)) {
                        write(controlLine(reading, true));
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

Json Player::actual(const Command& command, Driver& driver) const {
    switch (command.expect) {
        case ExpectForm::Property: {
            const auto reading = readControl(driver, command.target);
            const Json line = controlLine(reading, false);
            const auto value = line.find(command.word);
            if (value == line.end()) {
                throw ScenarioError(reading.ref + " is " + withArticle(reading.kind) + ", which has no " +
                                    command.word);
            }
            return *value;
        }
        case ExpectForm::StateField: {
            std::optional<Json> whole;
            forEachField(driver.state(), [&](std::string_view name, const auto& field) {
                if (name == command.word) {
                    whole = fieldJson(field);
                }
            });
            if (!whole) {
                throw ScenarioError("the record has no field " + command.word);
            }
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
    if (!sameJson(held, command.value)) {
        ++failures_;
        write({{"failed", command.source}, {"line", line_}, {"actual", held}});
    }
}

void Player::messageShown(const std::string& text, const std::string& title) {
    if (pendingError_) {
        return;
    }
    messages_.push_back(text);
    write({{"message", text}, {"title", title}});
}

std::optional<Player::Queued> Player::takeQueued(Verb fits, const std::string& box, const std::string& about) {
    if (pendingError_) {
        return std::nullopt;
    }
    if (queued_.empty()) {
        pendingError_ = box + " came up with nothing queued to answer it: " + about;
        return std::nullopt;
    }
    Queued next = queued_.front();
    if (next.verb != fits && next.verb != Verb::Cancel) {
        pendingError_ = box + " came up (" + about + "), but the next queued line is " + next.source;
        return std::nullopt;
    }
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
    write({{"file", kind}, {"path", path}});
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
    bool offered = false;
    for (const auto& button : buttons) {
        offered = offered || button == pressed;
    }
    if (!offered) {
        std::string names;
        for (const auto& button : buttons) {
            names += (names.empty() ? "\"" : ", \"") + button + "\"";
        }
        pendingError_ = "the question \"" + question + "\" has no button \"" + pressed + "\", only " + names;
        return std::nullopt;
    }
    write({{"question", question}, {"title", title}, {"answer", pressed}});
    return pressed;
}

void Player::dialogRefused(const std::string& why) {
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
    exited_ = true;
    if (!pendingError_) {
        write({{"exit", true}});
    }
}

}  // namespace chargen::script
