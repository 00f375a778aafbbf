/*
 * Checks how a line of scenario text becomes a command and how a stream is cut into lines.
 * parseLine returns a command, returns nothing for a blank line or comment, or throws a
 * ScenarioError, which errorOf turns into a text that tables can compare. parseTarget is also
 * checked by itself, since it reports a bad name with an empty optional and not with a throw.
 * LineReader is fed from string streams and checked for the text, the numbering and how far it
 * reads ahead. The tests share no state.
 */
#include "tools/character-script/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

namespace chargen::script {
namespace {

// What parseLine refuses the line with; empty when it takes it.
std::string errorOf(const std::string& line) {
    try {
        // The command is dropped, since just the refusal matters here. An exception of any other
        // type is not caught and fails the test that called.
        parseLine(line);
    } catch (const ScenarioError& e) {
        return e.what();
    }
    return "";
}

// An empty expected means that the text must be refused as a control name.
struct TargetCase {
    std::string text;
    std::optional<Target> expected;
};

// A name without a window belongs to Form1. Index 0 is a real index and differs from kNoIndex, so
// action(0) is not the same as action. Window names are matched with their case, which is why
// frmsplash is refused, and a control name may hold digits and underscores but not start with a
// digit.
TEST(ScenarioLine, ReadsControlNames) {
    const std::vector<TargetCase> cases = {
        {"lblCost", Target{"Form1", {"lblCost", kNoIndex}}},
        {"actionbox(3)", Target{"Form1", {"actionbox", 3}}},
        {"action(0)", Target{"Form1", {"action", 0}}},
        {"frmSplash.Label1", Target{"frmSplash", {"Label1", kNoIndex}}},
        {"Form1.actionbox(12)", Target{"Form1", {"actionbox", 12}}},
        {"cmd_2", Target{"Form1", {"cmd_2", kNoIndex}}},
        {"", std::nullopt},
        {"Form2.lblCost", std::nullopt},
        {"frmsplash.Label1", std::nullopt},
        {"frmSplash.", std::nullopt},
        {".lblCost", std::nullopt},
        {"x(", std::nullopt},
        {"x()", std::nullopt},
        {"x(-1)", std::nullopt},
        {"x(1)y", std::nullopt},
        {"(1)", std::nullopt},
        {"2cmd", std::nullopt},
        {"\"cmdAdd\"", std::nullopt},
        {"cmd-add", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parseTarget(c.text);
        // Stops the test on a mismatch. Past this line a value in got means one in expected too,
        // so the dereferences below can't meet an empty optional.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->window, c.expected->window);
            EXPECT_EQ(got->ref.name, c.expected->ref.name);
            EXPECT_EQ(got->ref.index, c.expected->ref.index);
        }
    }
}

// A line holding just a CR counts as blank, and the # needs no blank after it.
TEST(ScenarioLine, SkipsBlankLinesAndComments) {
    for (const std::string line :
         {"", "   ", "\t \t", "# a comment", "   # indented", "#menu Quit", "\r", "  \r"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parseLine(line).has_value());
    }
}

// One line and what it reads as; fields a command does not use stay at their defaults.
struct LineCase {
    std::string line;
    Verb verb;
    std::string word = {};
    std::string window = {};
    std::string name = {};
    // The index of a control, as in actionbox(3). The slot of a record field, as in
    // state.actionCosts(2), goes into slot instead and leaves this at kNoIndex.
    int index = kNoIndex;
    std::string text = {};
    ExpectForm expect = ExpectForm::Property;
    int slot = kNoIndex;
    // A default Json value is written as null, so this is also what commands without a value must
    // give.
    std::string value = "null";  // as JSON
};

// The word holds whatever bare name the command takes: a menu command, a shortcut, a property, a
// record field or a window. For key, close and expect open the window is therefore in word, and
// the target stays empty. Blanks and a CR around the line are dropped, but those inside a quoted
// text stay, and JSON escapes in it are decoded.
TEST(ScenarioLine, ReadsEachCommand) {
    const std::vector<LineCase> cases = {
        {.line = "menu About", .verb = Verb::Menu, .word = "About"},
        {.line = "\t shortcut Ctrl+P  ", .verb = Verb::Shortcut, .word = "Ctrl+P"},
        {.line = "menu Help\r", .verb = Verb::Menu, .word = "Help"},
        {.line = "click frmSplash.Label1", .verb = Verb::Click, .window = "frmSplash", .name = "Label1"},
        {.line = "pick action(0) \"Acrobatics\"",
         .verb = Verb::Pick,
         .window = "Form1",
         .name = "action",
         .index = 0,
         .text = "Acrobatics"},
        {.line = "type txtname \"a  \"",
         .verb = Verb::Type,
         .window = "Form1",
         .name = "txtname",
         .text = "a  "},
        {.line = "type  txtname\t\"\\r\\n\\\"\"",
         .verb = Verb::Type,
         .window = "Form1",
         .name = "txtname",
         .text = "\r\n\""},
        {.line = "type txtname \"\"", .verb = Verb::Type, .window = "Form1", .name = "txtname", .text = ""},
        {.line = "tick chkint1", .verb = Verb::Tick, .window = "Form1", .name = "chkint1"},
        {.line = "select healmed1", .verb = Verb::Select, .window = "Form1", .name = "healmed1"},
        {.line = R"(key frmSplash "\u001b")", .verb = Verb::Key, .word = "frmSplash", .text = "\x1b"},
        {.line = "key Form1 \"\xC3\xA9\"", .verb = Verb::Key, .word = "Form1", .text = "\xC3\xA9"},
        {.line = "close Form1", .verb = Verb::Close, .word = "Form1"},
        {.line = "answer \"5\"", .verb = Verb::Answer, .text = "5"},
        {.line = "cancel", .verb = Verb::Cancel},
        {.line = "show actionbox(3)", .verb = Verb::Show, .window = "Form1", .name = "actionbox", .index = 3},
        {.line = "state", .verb = Verb::State},
        {.line = "dump", .verb = Verb::Dump},
        {.line = "expect lblCost.caption \"3 white stones\"",
         .verb = Verb::Expect,
         .word = "caption",
         .window = "Form1",
         .name = "lblCost",
         .expect = ExpectForm::Property,
         .value = "\"3 white stones\""},
        {.line = "expect frmSplash.Label1.shown true",
         .verb = Verb::Expect,
         .word = "shown",
         .window = "frmSplash",
         .name = "Label1",
         .expect = ExpectForm::Property,
         .value = "true"},
        {.line = "expect actionbox(9).visible false",
         .verb = Verb::Expect,
         .word = "visible",
         .window = "Form1",
         .name = "actionbox",
         .index = 9,
         .value = "false"},
        {.line = "expect state.actionCosts(2) 5",
         .verb = Verb::Expect,
         .word = "actionCosts",
         .expect = ExpectForm::StateField,
         .slot = 2,
         .value = "5"},
        {.line = R"(expect state.actionNames ["Flight", ""])",
         .verb = Verb::Expect,
         .word = "actionNames",
         .expect = ExpectForm::StateField,
         .value = R"(["Flight",""])"},
        {.line = "expect messages []", .verb = Verb::Expect, .expect = ExpectForm::Messages, .value = "[]"},
        {.line = "expect inputs [\"Which?\"]",
         .verb = Verb::Expect,
         .expect = ExpectForm::Inputs,
         .value = "[\"Which?\"]"},
        {.line = "expect open frmSplash false",
         .verb = Verb::Expect,
         .word = "frmSplash",
         .expect = ExpectForm::Open,
         .value = "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto got = parseLine(c.line);
        // The checks below dereference got, so a line taken for a blank one has to stop the test
        // here.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->verb, c.verb);
        EXPECT_EQ(got->word, c.word);
        EXPECT_EQ(got->target.window, c.window);
        EXPECT_EQ(got->target.ref.name, c.name);
        EXPECT_EQ(got->target.ref.index, c.index);
        EXPECT_EQ(got->text, c.text);
        EXPECT_EQ(got->expect, c.expect);
        EXPECT_EQ(got->slot, c.slot);
        // Compared as text, and written without the blanks of the source: ["Flight", ""] on the
        // line comes back as ["Flight",""].
        EXPECT_EQ(writeJson(got->value), c.value);
    }
}

// The blanks at both ends and the CR go, while the one inside the quotes stays, because it is part
// of the expected value.
TEST(ScenarioLine, KeepsTheLineForAFailedExpectWithoutTheBlanksAround) {
    const auto got = parseLine("  expect lblCost.caption \"a \"  \r");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->source, "expect lblCost.caption \"a \"");
}

// The message may be just a part of the full one, so a case can leave out the command's form at
// the end.
struct ErrorCase {
    std::string line;
    std::string message;
};

// A # starts a comment only at the beginning of a line, so after the arguments it is an unexpected
// extra. Lines with a NUL are built with an explicit length, as a plain literal would be cut off
// there: in the 17 bytes of the type line the NUL is the 16th, hence column 16. The window name
// alone decides whether a key or close line has a valid window, open or not.
TEST(ScenarioLine, RefusesMalformedLinesSayingWhy) {
    const std::vector<ErrorCase> cases = {
        {"frobnicate", "unknown command \"frobnicate\""},
        {"Menu About", "unknown command \"Menu\""},
        {"menu", "the command name is missing (menu NAME)"},
        {"menu About extra", "unexpected \"extra\" after the arguments (menu NAME)"},
        {"menu About # why", "unexpected \"# why\" after the arguments (menu NAME)"},
        {"shortcut", "the key is missing (shortcut KEY)"},
        {"click", "the control is missing (click REF)"},
        {"click cmdAdd(",
         "\"cmdAdd(\" names no control: write name or name(index), optionally after frmSplash. or Form1. "
         "(click REF)"},
        {"tick Other.chk",
         "\"Other.chk\" names no control: write name or name(index), optionally after "
         "frmSplash. or Form1. (tick REF)"},
        {"pick cmBint1", "the text is missing (pick REF TEXT)"},
        {"pick cmBint1 5", "a text is written in double quotes (pick REF TEXT)"},
        {R"(pick cmBint1 "5" "6")", R"(unexpected ""6"" after the arguments (pick REF TEXT))"},
        {"type txtname \"caf\xE9\"", "the line is not valid UTF-8"},
        {std::string("menu i\0nfo", 10), "the line holds a NUL byte at column 7"},
        {std::string("\0", 1), "the line holds a NUL byte at column 1"},
        {std::string("type txtname \"a\0\"", 17), "the line holds a NUL byte at column 16"},
        {"key frmSplash \"ab\"", "a key types exactly one character (key WINDOW TEXT)"},
        {"key frmSplash \"\"", "a key types exactly one character (key WINDOW TEXT)"},
        {"key Form2 \"x\"",
         "there is no window \"Form2\"; there are Form1, frmSplash and frmHandbook (key WINDOW TEXT)"},
        {"close", "the window is missing (close WINDOW)"},
        {"cancel now", "unexpected \"now\" after the arguments (cancel)"},
        {"state all", "unexpected \"all\" after the arguments (state)"},
        {"answer 5", "a text is written in double quotes (answer TEXT)"},
        {"expect", "what to expect is missing"},
        {"expect lblCost.colour \"x\"",
         "no property \"colour\": a control has caption, text, value, visible and shown"},
        {"expect lblCost \"x\"", "cannot expect \"lblCost\""},
        {"expect lblCost.caption", "the value is missing"},
        {"expect open Form3 true", "there is no window \"Form3\""},
        {"expect open", "the window is missing"},
        {"expect state. 1", "\"state.\" names no record field"},
        {"expect state.actionNames(x) \"\"", "\"state.actionNames(x)\" names no record field"},
        {"expect messages [] []", "unexpected \"[]\" after the arguments"},
        {"expect Form2.lbl.caption \"\"", "\"Form2.lbl\" names no control"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string message = errorOf(c.line);
        // A line that was wrongly accepted fails here as well: errorOf then gives an empty text,
        // in which no message can be found.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// Here what is the name the message gives to the bad part, "the text" or "the value".
struct NotJsonCase {
    std::string line;
    std::string what;
    std::size_t column;  // where reading stopped, counted from 1 in the line as written
};

// A text or value that is not JSON is said to be so, with the reason nlohmann gives and the one column
// of the line where it goes wrong, then the form the command takes.
TEST(ScenarioLine, SaysWhereATextOrValueIsNotJson) {
    // In the first case the quote is at column 14 and the 5 at 15, so the missing end is noticed
    // at 16, one past the line. Two blanks in front move that to 18, which shows that the column
    // counts from the untrimmed line. In "5, 6" the 5 is a complete value, so the comma at 25 is
    // where it goes wrong.
    const std::vector<NotJsonCase> cases = {
        {"pick cmBint1 \"5", "the text", 16},
        {"  pick cmBint1 \"5", "the text", 18},
        {R"(type txtname "\ud800")", "the text", 21},
        {R"(type txtname "\q")", "the text", 16},
        {"expect lblCost.caption [1,", "the value", 27},
        {"expect lblCost.caption 'x'", "the value", 24},
        {"expect lblCost.caption 5, 6", "the value", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string message = errorOf(c.line);
        const std::string head = c.what + " is not valid JSON: ";
        // The opening bracket belongs to the command form that follows. It also closes off the
        // number, so that an expected 2 could not match a reported 24.
        const std::string place = " at column " + std::to_string(c.column) + " (";
        EXPECT_TRUE(message.starts_with(head)) << message;
        const auto at = message.find(place);
        // The two checks below calculate with at, which would mean nothing if the place had not
        // been found.
        ASSERT_NE(at, std::string::npos) << message;
        // The place must start later than the head ends; if both met, there would be no reason
        // between them.
        EXPECT_GT(at, head.size()) << "no reason: " << message;
        // The first "column" in the message has to be the one in place, four characters in, after
        // " at ". A position that nlohmann put into its own reason would come earlier and fail
        // this check.
        EXPECT_EQ(message.find("column"), at + 4) << "a second place: " << message;
    }
}

// The length is not looked at for invalid texts, so they carry 0.
struct Utf8Case {
    std::string text;
    bool valid;
    std::size_t length;  // characters, when valid
};

// A line is taken only when it is UTF-8 as the standard allows it (no overlong forms, no surrogates,
// nothing beyond U+10FFFF), comments included; a key types one character, however many bytes it takes.
TEST(ScenarioLine, TakesOnlyValidUtf8AndCountsTheCharactersOfAKey) {
    // The valid ones run from one byte to four per character: six bytes make two characters in one
    // case, four bytes make one in another. The invalid ones include a sequence cut short, a stray
    // continuation byte and lead bytes that can't occur in UTF-8.
    const std::vector<Utf8Case> cases = {
        {"", true, 0},
        {"x", true, 1},
        {"\x1b", true, 1},
        {"\xC3\xA9", true, 1},
        {"\xE6\x97\xA5\xE6\x9C\xAC", true, 2},
        {"\xF0\x9F\x98\x80", true, 1},
        {"\xF4\x8F\xBF\xBF", true, 1},
        {"ab", true, 2},
        {"\xC3", false, 0},
        {"\xC1\xBF", false, 0},
        {"\xED\xBF\xBF", false, 0},
        {"\xF5\x80\x80\x80", false, 0},
        {"a\xBF", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The bad bytes are put in a comment, which would otherwise be skipped. That they are
        // still refused shows that the encoding is checked before the line is read as a comment.
        if (!c.valid) {
            EXPECT_EQ(errorOf("# " + c.text), "the line is not valid UTF-8");
            continue;
        }
        EXPECT_FALSE(parseLine("# " + c.text).has_value());
        // Writing the text as JSON adds the quotes and escapes control characters such as \x1b,
        // which may not stand raw in a JSON string. The parser has to undo this, so the result is
        // compared with the original text.
        const std::string key = "key Form1 " + writeJson(Json(c.text));
        if (c.length == 1) {
            const auto got = parseLine(key);
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->text, c.text);
        } else {
            // Reached with length 0 as well as 2: an empty key is refused just like one that is
            // too long.
            EXPECT_EQ(errorOf(key), "a key types exactly one character (key WINDOW TEXT)");
        }
    }
}

struct ReaderCase {
    std::string name;
    std::string input;
    std::vector<std::string> lines;  // line k is lines[k - 1]
};

// A CR and the LF right after it are one end, but an LF and then a CR are two, so "a\n\rb" has an
// empty line in the middle. A last line without an end still counts, while an end at the very end
// adds no empty line. Empty input has no lines, yet a mark alone gives one empty line. Beyond the
// start, or when incomplete, the bytes of a mark stay in the text.
TEST(LineReader, TakesEveryCommonLineEndAndAByteOrderMarkAtTheStart) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<ReaderCase> cases = {
        {"LF", "menu info\n\nstate\n", {"menu info", "", "state"}},
        {"CR LF", "menu info\r\n\r\nstate\r\n", {"menu info", "", "state"}},
        {"CR alone", "menu info\r\rstate\r", {"menu info", "", "state"}},
        {"mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"no end at the end", "state", {"state"}},
        {"empty", "", {}},
        {"a mark", bom + "menu info\r\nstate", {"menu info", "state"}},
        {"a mark alone", bom, {""}},
        {"a mark and CR alone", bom + "\rstate", {"", "state"}},
        {"a mark only at the start", bom + bom + "menu\n" + bom + "x", {bom + "menu", bom + "x"}},
        {"two bytes of a mark are text", "\xEF\xBB\n", {"\xEF\xBB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        LineReader reader(in);
        std::vector<std::string> got;
        std::string line;
        while (reader.next(line)) {
            got.push_back(line);
            // Numbers start at 1 and count blank lines too, so that an error can name the line as
            // an editor shows it.
            EXPECT_EQ(reader.number(), static_cast<int>(got.size()));
        }
        EXPECT_EQ(got, c.lines);
    }
}

// A driving program sends a line and waits for its output: a CR must end the line without the reader
// asking for the byte after it.
TEST(LineReader, EndsALineAtItsCrWithoutReadingOn) {
    std::istringstream in("menu info\r");
    LineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "menu info");
    // The CR is the last byte in the stream. Had the reader tried to look past it for an LF, the
    // stream would now be at eof.
    EXPECT_FALSE(in.eof());
    in.clear();
    // Brings the other half of the CR LF pair in a later delivery. The reader has to remember that
    // the last line ended in a CR and drop this LF, or the next line would come out empty.
    in.str("\nstate\r\n");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "state");
    EXPECT_EQ(reader.number(), 2);
}

}  // namespace
}  // namespace chargen::script
