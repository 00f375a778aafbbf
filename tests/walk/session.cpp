// Playing steps through character-script's player, and checking the rules after each.

#include <exception>
#include <utility>

#include "tests/walk/crash_trail.h"
#include "tests/walk/walker.h"
#include "tools/character-script/headless_driver.h"
#include "tools/character-script/json.h"

namespace chargen::walk {

// The session passes itself to the driver as its event sink and hands what it hears on to the
// player, whose output gathers in out_. Standing between the two lets it count the answers used
// and settle one question itself.
Session::Session() : player_(out_), driver_(script::makeHeadlessDriver(*this)) {}
Session::~Session() = default;

std::optional<std::string> Session::play(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    std::istringstream in(text);
    // out_ holds the output of the whole session, so the position before playing marks where this
    // step's part begins.
    const auto before = out_.tellp();
    if (player_.play(in, *driver_) != script::kScenarioError) {
        return std::nullopt;
    }
    // The error is the last line the player wrote.
    std::string written = out_.str().substr(static_cast<std::size_t>(before));
    // The closing newline goes first, or the search below would stop at it and leave an empty last
    // line.
    if (!written.empty() && written.back() == '\n') {
        written.pop_back();
    }
    const auto start = written.rfind('\n');
    const auto last = written.substr(start == std::string::npos ? 0 : start + 1);
    // A last line that is no JSON, or has no "error" string, falls through to the return at the
    // end, so a scenario error still comes back as an error.
    try {
        const auto line = script::parseJson(last);
        const auto error = line.find("error");
        if (error != line.end() && error->is_string()) {
            return error->get<std::string>();
        }
    } catch (const script::JsonError&) {
    }
    return "a scenario error: " + last;
}

// Reading also resets the count, so an answer is taken off the random user's queue once. With two
// queued and one used, the user drops to one and tops up before its next action.
int Session::takeAnswered() {
    return std::exchange(answered_, 0);
}

void Session::messageShown(const std::string& text, const std::string& title) {
    player_.messageShown(text, title);
}

std::optional<script::EventSink::Answer> Session::inputRequested(const std::string& prompt) {
    auto answer = player_.inputRequested(prompt);
    answered_ += answer ? 1 : 0;
    return answer;
}

std::optional<script::EventSink::FileChoice> Session::fileRequested(std::string_view kind) {
    return player_.fileRequested(kind);
}

std::optional<std::string> Session::questionAsked(const std::string& question, const std::string& title,
                                                  const std::vector<std::string>& buttons) {
    // Only the ending is compared, so the question may begin with anything. Without the flag, it
    // goes to the player like any other.
    if (discardWorkSetAside_ && question.ends_with(", set aside by New Character, has changes that are in no "
                                                   "file. Discard them?")) {
        ++setAsideDiscarded_;
        return "Discard";
    }
    return player_.questionAsked(question, title, buttons);
}

void Session::dialogRefused(const std::string& why) {
    player_.dialogRefused(why);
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
void Session::exported(const std::string& path) {
    player_.exported(path);
}
void Session::programExited() {
    player_.programExited();
}

std::optional<Fault> playStep(Session& session, const Step& step, const Tolerated& tolerated) {
    std::optional<SheetOpened> opened;
    if (const auto page = sheetPageChosenBy(step.lines)) {
        // The record has to be read before the step is played, as the step may change it.
        opened = SheetOpened{*page, session.driver().record()};
    }
    std::optional<std::string> error;
    try {
        error = session.play(step.lines);
    } catch (const std::exception& e) {
        return Fault{"an exception escaped the player", std::string("uncaught: ") + e.what(), {}};
    } catch (...) {
        return Fault{"an exception escaped the player", "uncaught exception of no standard type", {}};
    }
    // The error text is part of the signature, so tolerating one scenario error does not hide a
    // different one.
    if (error) {
        // Every action of a walk is one the user can do at that point, so any error is the program's.
        return Fault{"scenario error: " + *error, *error, {}};
    }
    auto broken = brokenRules(observe(session.driver(), std::move(opened)));
    if (step.quits && session.driver().isOpen(script::kMainWindow)) {
        broken.push_back({"quitting leaves the main window open",
                          "the main window is still open",
                          {"expect open Form1 false"}});
    }
    // Faults keep the order of the rules, with the quitting check last. If A and B are broken and
    // A is tolerated, B is returned.
    for (auto& fault : broken) {
        if (!tolerated.contains(fault.signature)) {
            return std::move(fault);
        }
    }
    return std::nullopt;
}

// Starts from a new session, and the failure carries the index of the step that broke. Steps after
// a quitting one are not played.
std::optional<Failure> replay(const std::vector<Step>& steps, const Tolerated& tolerated) {
    Session session;
    startTrail("# replaying a shortened walk\n");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        extendTrail(steps[i]);
        if (auto fault = playStep(session, steps[i], tolerated)) {
            return Failure{i, std::move(*fault)};
        }
        if (steps[i].quits) {
            break;
        }
    }
    return std::nullopt;
}

// The player is the driver's sink here, with no session between, so no rules are checked: the
// status reflects the scenario's own lines, and every question reaches the player.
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
