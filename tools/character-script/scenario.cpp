/*
 * Scenario text becomes commands in two steps that share no state: LineReader::next cuts the input
 * into numbered lines, and parseLine turns one line into a Command or throws ScenarioError.
 * parseLine cleans the line, looks its first word up in kVerbs and sets an Arguments cursor behind
 * that word. readArguments then pulls off what the verb takes, passing expect on to
 * readExpectation. Each read moves the same cursor, so the order of the calls is the grammar of
 * the command.
 */
#include "tools/character-script/scenario.h"

#include <algorithm>
#include <array>
#include <istream>
#include <utility>

#include "files/utf8.h"
#include "tools/character-script/driver.h"

namespace chargen::script {

namespace {

// The usage text is what Arguments::fail puts in parentheses behind a complaint, so it has to
// match what readArguments reads for the verb.
struct VerbSpec {
    std::string_view word;
    Verb verb;
    std::string_view usage;
};

// parseLine searches this table from the top for an exact, case-sensitive match, so the order of
// the rows carries no meaning. A new verb needs a row here and a case in readArguments.
constexpr std::array kVerbs{
    VerbSpec{"menu", Verb::Menu, "menu NAME"},
    VerbSpec{"shortcut", Verb::Shortcut, "shortcut KEY"},
    VerbSpec{"click", Verb::Click, "click REF"},
    VerbSpec{"pick", Verb::Pick, "pick REF TEXT"},
    VerbSpec{"type", Verb::Type, "type REF TEXT"},
    VerbSpec{"tick", Verb::Tick, "tick REF"},
    VerbSpec{"select", Verb::Select, "select REF"},
    VerbSpec{"key", Verb::Key, "key WINDOW TEXT"},
    VerbSpec{"close", Verb::Close, "close WINDOW"},
    VerbSpec{"context", Verb::Context, "context REF ITEM"},
    VerbSpec{"answer", Verb::Answer, "answer TEXT"},
    VerbSpec{"cancel", Verb::Cancel, "cancel"},
    VerbSpec{"file", Verb::File, "file TEXT"},
    VerbSpec{"reply", Verb::Reply, "reply TEXT"},
    VerbSpec{"title", Verb::Title, "title"},
    VerbSpec{"show", Verb::Show, "show REF"},
    VerbSpec{"state", Verb::State, "state"},
    VerbSpec{"dump", Verb::Dump, "dump"},
    VerbSpec{"expect", Verb::Expect,
             "expect REF.PROP VALUE, expect state.FIELD VALUE, expect messages VALUE, expect inputs VALUE, "
             "expect open WINDOW VALUE or expect title VALUE"},
};

// The complaint in readExpectation spells these names out again, so the two change together.
constexpr std::array<std::string_view, 5> kProperties{"caption", "text", "value", "visible", "shown"};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isWindow(std::string_view name) {
    return name == kMainWindow || name == kAboutWindow || name == kHandbookWindow;
}

// Control and record field names are identifiers, as the forms name them.
bool isIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    return std::ranges::all_of(name, [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter || (c >= '0' && c <= '9') || c == '_';
    });
}

// The number of characters of valid UTF-8: every character has exactly one byte that is not a
// continuation byte.
std::size_t characterCount(std::string_view text) {
    // The top two bits of a continuation byte are 10. "é" is C3 A9: C3 masks to C0 and counts, A9
    // masks to 80 and does not, which makes one. A letter followed by a combining accent counts as
    // two.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<ParsedRef> parseName(std::string_view text) {
    auto ref = parseRef(text);
    if (!ref || !isIdentifier(ref->name)) {
        return std::nullopt;
    }
    return ref;
}

// Walks the arguments of one line; every complaint names the form the command takes.
class Arguments {
  public:
    // indent: the blanks cut off before the line, so that columns count from the line as written.
    Arguments(std::string_view line, std::size_t pos, std::size_t indent, std::string_view usage)
        : line_(line), pos_(pos), indent_(indent), usage_(usage) {}

    // Always throws, so callers may use a parsed value right after their check, and json() needs
    // no return after its catch.
    [[noreturn]] void fail(const std::string& what) const {
        throw ScenarioError(what + " (" + std::string(usage_) + ")");
    }

    // Ends at a blank and nowhere else, so a quote or bracket stuck to a word is part of it. The
    // result is a view into the line: a caller that keeps it has to copy it.
    std::string_view word(std::string_view what) {
        skipBlanks();
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !isBlank(line_[pos_])) {
            ++pos_;
        }
        if (pos_ == start) {
            fail(std::string(what) + " is missing");
        }
        return line_.substr(start, pos_ - start);
    }

    Target target() {
        const auto written = word("the control");
        const auto parsed = parseTarget(written);
        if (!parsed) {
            fail("\"" + std::string(written) +
                 "\" names no control: write name or name(index), optionally after frmSplash. or Form1.");
        }
        return *parsed;
    }

    std::string window() {
        const auto written = word("the window");
        if (!isWindow(written)) {
            fail("there is no window \"" + std::string(written) +
                 "\"; there are Form1, frmSplash and frmHandbook");
        }
        return std::string(written);
    }

    std::string text() {
        skipBlanks();
        if (pos_ >= line_.size()) {
            fail("the text is missing");
        }
        // Checked before parsing because a JSON value may also be a number or a list, and the get
        // below wants a string.
        if (line_[pos_] != '"') {
            fail("a text is written in double quotes");
        }
        return json("the text").get<std::string>();
    }

    Json value() {
        skipBlanks();
        if (pos_ >= line_.size()) {
            fail("the value is missing");
        }
        return json("the value");
    }

    // Without this call, extra words would pass unnoticed: "cancel now" fails here with "now"
    // quoted.
    void end() {
        skipBlanks();
        if (pos_ < line_.size()) {
            fail("unexpected \"" + std::string(line_.substr(pos_)) + "\" after the arguments");
        }
    }

  private:
    void skipBlanks() {
        while (pos_ < line_.size() && isBlank(line_[pos_])) {
            ++pos_;
        }
    }

    Json json(std::string_view what) {
        try {
            return parseJsonValue(line_, pos_);
        } catch (const JsonError& e) {
            // The offset counts from 0 in the trimmed line. With 2 blanks cut off, offset 13
            // becomes column 2 + 13 + 1 = 16.
            fail(std::string(what) + " is not valid JSON: " + e.reason() + " at column " +
                 std::to_string(indent_ + e.offset() + 1));
        }
    }

    std::string_view line_;
    std::size_t pos_;
    std::size_t indent_;
    std::string_view usage_;
};

// The fixed words and the "state." prefix are tried before the control form, so "state.x" is read
// as a record field even though it also looks like a control and a property. The expected value
// comes last in every form.
void readExpectation(Command& command, Arguments& args) {
    const auto subject = args.word("what to expect");
    if (subject == "messages" || subject == "inputs") {
        command.expect = subject == "messages" ? ExpectForm::Messages : ExpectForm::Inputs;
    } else if (subject == "open") {
        command.expect = ExpectForm::Open;
        command.word = args.window();
    } else if (subject == "title") {
        command.expect = ExpectForm::Title;
    } else if (subject.starts_with("state.")) {
        const auto field = parseName(subject.substr(6));
        if (!field) {
            args.fail("\"" + std::string(subject) +
                      "\" names no record field: write state.FIELD or state.FIELD(slot)");
        }
        command.expect = ExpectForm::StateField;
        command.word = field->name;
        command.slot = field->index;
    } else {
        // The last dot, because the control may carry a window of its own:
        // "frmSplash.Label1.caption" splits into "frmSplash.Label1" and "caption", and parseTarget
        // splits the first part again.
        const auto dot = subject.rfind('.');
        if (dot == std::string_view::npos) {
            args.fail("cannot expect \"" + std::string(subject) + "\"");
        }
        const auto property = subject.substr(dot + 1);
        // Looked at before the control, so a forgotten property, as in "Form1.lblCost", is
        // reported as no property "lblCost".
        if (std::ranges::find(kProperties, property) == kProperties.end()) {
            args.fail("no property \"" + std::string(property) +
                      "\": a control has caption, text, value, visible and shown");
        }
        const auto target = parseTarget(subject.substr(0, dot));
        if (!target) {
            args.fail("\"" + std::string(subject.substr(0, dot)) + "\" names no control");
        }
        command.expect = ExpectForm::Property;
        command.target = *target;
        command.word = property;
    }
    command.value = args.value();
}

void readArguments(Command& command, Arguments& args) {
    switch (command.verb) {
        case Verb::Menu:
            command.word = args.word("the command name");
            break;
        case Verb::Shortcut:
            command.word = args.word("the key");
            break;
        case Verb::Click:
        case Verb::Tick:
        case Verb::Select:
        case Verb::Show:
            command.target = args.target();
            break;
        case Verb::Pick:
        case Verb::Type:
        case Verb::Context:
            command.target = args.target();
            command.text = args.text();
            break;
        case Verb::Key:
            command.word = args.window();
            command.text = args.text();
            // Counts the text after JSON decoding, so an escape such as \t is one character. An
            // empty text counts 0 and is refused.
            if (characterCount(command.text) != 1) {
                args.fail("a key types exactly one character");
            }
            break;
        case Verb::Close:
            command.word = args.window();
            break;
        case Verb::Answer:
        case Verb::File:
        case Verb::Reply:
            command.text = args.text();
            break;
        case Verb::Title:
        case Verb::Cancel:
        case Verb::State:
        case Verb::Dump:
            break;
        case Verb::Expect:
            readExpectation(command, args);
            break;
    }
    // Runs for every verb, those without arguments included.
    args.end();
}

}  // namespace

std::optional<Target> parseTarget(std::string_view text) {
    std::string window(kMainWindow);
    const auto dot = text.find('.');
    if (dot != std::string_view::npos) {
        // A dot makes the part before it a window name, so ".Label1" is refused rather than
        // falling back to the main window.
        window = std::string(text.substr(0, dot));
        if (!isWindow(window)) {
            return std::nullopt;
        }
        text = text.substr(dot + 1);
    }
    auto ref = parseName(text);
    if (!ref) {
        return std::nullopt;
    }
    return Target{std::move(window), std::move(*ref)};
}

std::optional<Command> parseLine(std::string_view line) {
    // A file saved with Windows line ends still reads line by line.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // Valid UTF-8, but invisible in an editor and never part of a command: said as it is, with where.
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
        throw ScenarioError("the line holds a NUL byte at column " + std::to_string(nul + 1));
    }
    // This and the NUL check come before comments are recognised, so bad bytes in a comment are
    // errors too. The NUL column needs no indent added, since nothing has been cut from the front
    // yet.
    if (!isUtf8(line)) {
        throw ScenarioError("the line is not valid UTF-8");
    }
    std::size_t indent = 0;
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
        ++indent;
    }
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    // A # starts a comment only at the front of the line. After a command it is an unexpected
    // argument.
    if (line.empty() || line.front() == '#') {
        return std::nullopt;
    }
    std::size_t end = 0;
    while (end < line.size() && !isBlank(line[end])) {
        ++end;
    }
    const auto word = line.substr(0, end);
    const auto entry = std::ranges::find(kVerbs, word, &VerbSpec::word);
    if (entry == kVerbs.end()) {
        throw ScenarioError("unknown command \"" + std::string(word) + "\"");
    }
    Command command;
    command.verb = entry->verb;
    // Copied, since the view ends with the caller's buffer.
    command.source = std::string(line);
    Arguments args(line, end, indent, entry->usage);
    readArguments(command, args);
    return command;
}

bool LineReader::next(std::string& line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    line.clear();
    bool any = false;
    for (int c = in_.get(); c != std::istream::traits_type::eof(); c = in_.get()) {
        const char ch = static_cast<char>(c);
        // The flag is cleared by whichever character comes next, so a CR swallows one LF at most.
        // "a\r\n\nb" gives "a", an empty line and "b", numbered 1 to 3.
        if (std::exchange(afterCr_, false) && ch == '\n') {
            continue;
        }
        if (ch == '\n' || ch == '\r') {
            afterCr_ = ch == '\r';
            // A first line shorter than the mark also ends the search for it, so those three bytes
            // at the start of a later line stay in the text.
            pastMark_ = true;
            ++number_;
            return true;
        }
        line.push_back(ch);
        // Stays true when the mark is dropped, so an input holding nothing but a mark gives one
        // empty line.
        any = true;
        if (!pastMark_ && line.size() == kByteOrderMark.size()) {
            pastMark_ = true;
            if (line == kByteOrderMark) {
                line.clear();
            }
        }
    }
    // A last line without a line end is still delivered. When nothing was read, the number stays
    // at the last line given.
    if (!any) {
        return false;
    }
    ++number_;
    return true;
}

}  // namespace chargen::script
