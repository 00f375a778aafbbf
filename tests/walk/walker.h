#pragma once

// Random walks through the window: at every step a user action picked at random among the controls shown
// now, written as scenario lines from the start and played through character-script's own player on the
// headless program, so that a failing walk is its own reproduction, line for line.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/invariants.h"
#include "tools/character-script/player.h"

namespace chargen::walk {

// One step: the answers queued for the input boxes to come, then one user action.
struct Step {
    std::vector<std::string> lines;
    bool quits = false;  // the action closes the main window, and the walk ends with it
};

// A fresh program played a few lines at a time, as character-script plays a file: one player, one line
// count, one queue of answers across all the calls.
class Session : private script::EventSink {
  public:
    Session();
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The player's error text when it stopped with a scenario error.
    std::optional<std::string> play(const std::vector<std::string>& lines);
    script::Driver& driver() { return *driver_; }
    std::string output() const { return out_.str(); }
    // What the player wrote since the last call (or since the start), which is then forgotten.
    std::string takeOutput() {
        std::string written = out_.str();
        out_.str({});
        return written;
    }
    // How many queued answers input boxes have taken since the last call.
    int takeAnswered();
    // While on, the question about work New Character set aside is answered "Discard" here, without a
    // queued reply or a line of output, and counted: how many such questions a command brings depends on
    // the whole walk before it.
    void discardWorkSetAside(bool on) { discardWorkSetAside_ = on; }
    int takeWorkSetAsideDiscarded() { return std::exchange(setAsideDiscarded_, 0); }

  private:
    void messageShown(const std::string& text, const std::string& title) override;
    std::optional<Answer> inputRequested(const std::string& prompt) override;
    std::optional<FileChoice> fileRequested(std::string_view kind) override;
    std::optional<std::string> questionAsked(const std::string& question, const std::string& title,
                                             const std::vector<std::string>& buttons) override;
    void dialogRefused(const std::string& why) override;
    void windowOpened(std::string_view window) override;
    void windowClosed(std::string_view window) override;
    void printed(std::string_view window) override;
    void exported(const std::string& path) override;
    void programExited() override;

    std::ostringstream out_;
    script::Player player_;
    std::unique_ptr<script::Driver> driver_;
    int answered_ = 0;
    bool discardWorkSetAside_ = false;
    int setAsideDiscarded_ = 0;
};

struct Failure {
    std::size_t step = 0;  // the index of the step after which it showed
    Fault fault;
};

// The signatures of faults that a walk notes and goes past: faults already reported and not yet mended,
// so the walks go on looking for others.
using Tolerated = std::set<std::string, std::less<>>;

// Plays the step, then checks every rule; the first fault not tolerated.
std::optional<Fault> playStep(Session& session, const Step& step, const Tolerated& tolerated = {});

// Plays the steps on a fresh program; the first failure.
std::optional<Failure> replay(const std::vector<Step>& steps, const Tolerated& tolerated = {});

struct Walk {
    std::uint64_t seed = 0;
    std::vector<Step> steps;  // all of them, or up to the failing one
    std::optional<Failure> failure;
    std::string output;  // what the player wrote
    CharacterState finalState;
};

Walk randomWalk(std::uint64_t seed, int steps, const Tolerated& tolerated = {});

// The random user of randomWalk for a caller that plays the steps itself, with lines of its own between
// them: the same seed gives the same steps as randomWalk's on the same window.
class RandomSteps {
  public:
    explicit RandomSteps(std::uint64_t seed);
    ~RandomSteps();
    RandomSteps(const RandomSteps&) = delete;
    RandomSteps& operator=(const RandomSteps&) = delete;

    // The next step for the window as the driver shows it now.
    Step next(script::Driver& driver);
    // After each step played: how many queued answers input boxes took (Session::takeAnswered).
    void answered(int count);
    // The answers the steps queued that no input box has taken yet: the last ones queued.
    int queued() const;

  private:
    struct User;
    std::unique_ptr<User> user_;
};

// The steps cut down, a chunk and then a line of an answer at a time, for as long as what is left still
// fails: the short story of a fault.
using FailsTest = std::function<bool(const std::vector<Step>&)>;
std::vector<Step> shorten(std::vector<Step> steps, const FailsTest& fails);

// The shortest failing walk found: it fails the same rule, and it ends with the failing step.
std::vector<Step> shortenFailure(const std::vector<Step>& steps, const Failure& failure,
                                 const Tolerated& tolerated = {});

// A scenario file: comment lines for the header, the steps, then the lines that show the fault.
std::string scenarioText(const std::vector<std::string>& header, const std::vector<Step>& steps,
                         const Fault* fault);

// A whole scenario text played in one go, as character-script plays a file.
struct Played {
    int status = 0;  // the exit status
    std::string output;
    CharacterState finalState;
};
Played playWhole(const std::string& text);

// When the test process dies (a signal, or a sanitizer's report), the walk being played is written to
// standard error as a scenario, so that a crash still tells how to reproduce it.
void noteCrashes();

}  // namespace chargen::walk
