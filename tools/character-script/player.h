#pragma once

// Plays a scenario against a driver, line by line as it reads them, and writes what happens as JSON
// lines. It is the driver's EventSink: whatever the program does while a command runs (message boxes,
// input boxes, windows opening and closing) comes back here and is written at once.

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/character-script/driver.h"
#include "tools/character-script/json.h"
#include "tools/character-script/scenario.h"

namespace chargen::script {

// Exit statuses.
inline constexpr int kAllHeld = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kScenarioError = 2;
inline constexpr int kOutputFailed = 3;  // a line could not be written: whatever else held, it is lost

class Player : public EventSink {
  public:
    explicit Player(std::ostream& out) : out_(out) {}

    // Plays the scenario to its end, to its first error or to the first line that cannot be written, and
    // returns the exit status. Each line is read only when the one before it has been played, so a program
    // can drive the runner through a pipe.
    int play(std::istream& scenario, Driver& driver);

    // {"error":TEXT,"line":N}
    void writeError(const std::string& text, int line);

    // Why the output could not be written, once a write or its flush has failed; nothing is written after
    // that.
    const std::optional<std::string>& outputFailure() const { return outputFailure_; }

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

  private:
    int playLines(std::istream& scenario, Driver& driver);
    void write(const Json& line);
    void writeLine(const std::string& line);
    void run(const Command& command, Driver& driver);
    void act(const Command& command, Driver& driver);
    void check(const Command& command, Driver& driver);
    void expect(const Command& command, Driver& driver);
    Json actual(const Command& command, Driver& driver) const;

    std::ostream& out_;
    int line_ = 0;  // the number of the line being played
    // The answers, paths, replies and cancels queued for the boxes and dialogs to come, in order.
    struct Queued {
        Verb verb = Verb::Answer;  // Answer, File, Reply or Cancel
        std::string text;
        std::string source;  // the line, for an error that names it
    };
    // The next queued line, when it fits the box that came up (a cancel fits any); otherwise the
    // scenario error that names both is pending and nullopt comes back. about: the box's prompt, kind or
    // question.
    std::optional<Queued> takeQueued(Verb fits, const std::string& box, const std::string& about);
    std::deque<Queued> queued_;
    // What the last action brought up, for expect messages and expect inputs. Only actions (menu,
    // shortcut, click, pick, type, tick, select, key, close, context) start a new record: the checks and the
    // queueing of answers between an action and its expect do not, so
    //   click cmdEdit / show lblCost / answer "2" / expect inputs [...]
    // still speaks of the click.
    std::vector<std::string> messages_;
    std::vector<std::string> inputs_;
    bool exited_ = false;
    int failures_ = 0;
    // An input box came up with nothing queued. The driver dismisses it and lets the command finish, but
    // the scenario has gone off its story there: nothing more is written, and the player stops with this
    // error when the command returns.
    std::optional<std::string> pendingError_;
    std::optional<std::string> outputFailure_;
};

}  // namespace chargen::script
