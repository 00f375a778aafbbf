#pragma once

// One line of a scenario, read into a command. The reader knows the language (the command words, what
// arguments each takes, how a control, a text and a value are written, which windows there are); whether
// a named control or menu command exists is for the player to find out from the program.

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/form_model.h"
#include "tools/character-script/json.h"

namespace chargen::script {

// A mistake in the scenario or a command that the program cannot carry out: the runner stops with it.
class ScenarioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Verb {
    Menu,
    Shortcut,
    Click,
    Pick,
    Type,
    Tick,
    Select,
    Key,
    Close,
    Context,
    Answer,
    Cancel,
    File,
    Reply,
    Title,
    Show,
    State,
    Dump,
    Expect,
};

enum class ExpectForm { Property, StateField, Messages, Inputs, Open, Title };

// A control of a window: "frmSplash.Label1" is {"frmSplash", {"Label1"}}; without a window, Form1.
struct Target {
    std::string window;
    ParsedRef ref;
};

struct Command {  // NOLINT(bugprone-exception-escape): an aggregate; the check reads into the Json value
    Verb verb = Verb::State;
    // menu: the command; shortcut: the key; key, close, expect open: the window; expect REF.PROP: the
    // property; expect state.FIELD: the field.
    std::string word;
    Target target;     // click, pick, type, tick, select, context, show, expect REF.PROP
    std::string text;  // pick, type, context, key, answer, file, reply
    ExpectForm expect = ExpectForm::Property;
    int slot = kNoIndex;  // expect state.FIELD(slot)
    Json value;           // expect
    std::string source;   // the line without the blanks around it, as a failed expect quotes it
};

// "Label1", "actionbox(3)", "frmSplash.Label1", "Form1.lblCost"; nullopt for anything else, an unknown
// window included.
std::optional<Target> parseTarget(std::string_view text);

// nullopt for a blank line or a comment; throws ScenarioError for a line that is not a command.
std::optional<Command> parseLine(std::string_view line);

// Takes a scenario apart into lines as editors show them: a UTF-8 byte-order mark at the very start is
// skipped, and a line ends at LF, CR LF or a CR alone (files saved on Windows and on old Macs). A line
// is read only when it is asked for, and a CR ends its line at once, so a program driving the runner
// through a pipe never waits on a byte that has not been sent.
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line, without its line end, into `line`; false at the end of the input.
    bool next(std::string& line);
    // The number of the line that next() gave last, from 1.
    int number() const { return number_; }

  private:
    std::istream& in_;
    int number_ = 0;
    bool afterCr_ = false;   // a LF that comes now belongs to the CR before it
    bool pastMark_ = false;  // the start of the input, where a byte-order mark may stand, is behind us
};

}  // namespace chargen::script
