/*
 * Holds the JSON reader, writer and comparison to exact results, since scripts and output lines
 * depend on the bytes. parseJson takes a whole text as one value, while parseJsonValue reads one
 * value from a position in a longer line and moves that position past it. Both report bad input as
 * a JsonError with a reason and a byte offset. writeJson gives one compact spelling for a value,
 * and sameJson compares values whatever their spelling, stored number type or member order. Most
 * tests are tables of cases, with the input traced so that a failure names its row.
 */
#include "tools/character-script/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace chargen::script {
namespace {

struct RoundTrip {
    std::string input;
    // The one spelling expected back, which may differ from the input: no spaces outside strings,
    // lower-case hex digits and numbers in their shortest form.
    std::string written;
};

// Read, then written back: escapes decoded on the way in and written the one way the runner writes them.
TEST(Json, ReadsAndWritesBack) {
    // Members keep the order they were read in, so b stays before a. An escaped surrogate pair is
    // joined into one character and written as its four UTF-8 bytes, and an escaped slash loses
    // its backslash because the writer does not escape it.
    const std::vector<RoundTrip> cases = {
        {R"("plain")", R"("plain")"},
        {R"("a\r\nb")", R"("a\r\nb")"},
        {R"("\u001b")", R"("\u001b")"},
        {R"("\u0000\u0001\u001F")", R"("\u0000\u0001\u001f")"},
        {R"("\b\f\t")", R"("\b\f\t")"},
        {R"("\"q\" \\ \/")", R"("\"q\" \\ /")"},
        {R"("\u00e9\u65E5")", "\"\xC3\xA9\xE6\x97\xA5\""},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
        {"\"\xC3\xA9 stays\"", "\"\xC3\xA9 stays\""},
        {"\"\x7F\"", "\"\x7F\""},
        {"  [1, -2 ,\t0 ]\r\n", "[1,-2,0]"},
        {"-0", "0"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"1.5", "1.5"},
        {"2.0", "2"},
        {"1e2", "100"},
        {"-2.5E-1", "-0.25"},
        {"[true,false,null]", "[true,false,null]"},
        {R"({ "b" : 1 , "a" : [ ] , "c" : { } })", R"({"b":1,"a":[],"c":{}})"},
        {R"([["x"],{"k":[1,{"n":null}]}])", R"([["x"],{"k":[1,{"n":null}]}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(writeJson(parseJson(c.input)), c.written);
    }
}

TEST(Json, RefusesWhatIsNotJson) {
    // Some of these have the right shape but are still refused: a member given twice, a number too
    // large for a double, half a surrogate pair, and overlong or cut-off UTF-8. The 300 open
    // brackets must also end in a JsonError, as any other exception fails the check.
    const std::vector<std::string> cases = {
        "",
        "   ",
        "[1,]",
        "[1 2]",
        "[",
        R"({"a"})",
        R"({"a":1,})",
        "{a:1}",
        R"({"a":1,"a":2})",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "+1",
        "1e999",
        "tru",
        "nul",
        "True",
        "'a'",
        R"("abc)",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\ud800x")",
        "\"a\nb\"",
        "\"tab\there\"",
        "\"\xFF\"",
        "\"caf\xE9\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "1 2",
        "[1] x",
        std::string(300, '['),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_THROW(parseJson(c), JsonError);
    }
}

TEST(Json, ParsesOneValueAndSaysWhereItEnded) {
    const std::string line = R"(pick cmb "a b" rest)";
    // The position is both input and output. It starts at the space before the quote, which is
    // skipped, and ends at 14, one past the closing quote at 13, so the caller can go on with the
    // rest of the line.
    std::size_t pos = 8;
    EXPECT_EQ(parseJsonValue(line, pos), Json("a b"));
    EXPECT_EQ(pos, 14u);
    EXPECT_EQ(line.substr(pos), " rest");

    std::size_t at = 0;
    try {
        parseJsonValue(R"(["a", ])", at);
        FAIL() << "no error";
    } catch (const JsonError& e) {
        // The offset counts from the start of the text: the bracket that stands where a value
        // should be is byte 6, after the comma at 4 and the space at 5.
        EXPECT_EQ(e.offset(), 6u);
        EXPECT_EQ(e.reason(), "unexpected character ']'");
    }
}

struct ValueEndCase {
    std::string text;
    // Where reading starts; it may be at white space before the value.
    std::size_t from;
    std::string value;  // as written back
    // One past the value's last byte, counted in bytes from the start of the text and not from
    // where reading began.
    std::size_t end;
};

// A number is only seen to end at the byte after it, or at the end of the line; every other value ends
// at its own last byte.
TEST(Json, FindsWhereEachKindOfValueEnds) {
    // White space before a value is skipped but white space after it is left, so a tab, "[ ]" and
    // another tab end at 4. "01" gives 0 and ends at 1, since what follows is the caller's concern
    // here; parseJson refuses the same text.
    const std::vector<ValueEndCase> cases = {
        {"5", 0, "5", 1},
        {" 42", 0, "42", 3},
        {"5 rest", 0, "5", 1},
        {"-12,", 0, "-12", 3},
        {"1.5e3]", 0, "1500", 5},
        {"0.25", 0, "0.25", 4},
        {"01", 0, "0", 1},
        {"expect x 7", 8, "7", 10},
        {"expect x 7 ", 8, "7", 10},
        {"true # why", 0, "true", 4},
        {"false", 0, "false", 5},
        {"null,", 0, "null", 4},
        {R"("a\"b" x)", 0, R"("a\"b")", 6},
        {"\"\xC3\xA9\"\xC3\xA9", 0, "\"\xC3\xA9\"", 4},
        {"[10]", 0, "[10]", 4},
        {"[1, [2, {\"k\": 3}]] tail", 0, R"([1,[2,{"k":3}]])", 18},
        {R"({"a":1}x)", 0, R"({"a":1})", 7},
        {"\t[ ]\t ", 0, "[]", 4},
        {"x = {}", 3, "{}", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy, because the parser moves the position and the case is const.
        std::size_t pos = c.from;
        EXPECT_EQ(writeJson(parseJsonValue(c.text, pos)), c.value);
        EXPECT_EQ(pos, c.end);
    }
}

struct ErrorCase {
    std::string text;
    std::string reason;
    // In bytes, so a character of two UTF-8 bytes moves later offsets by two.
    std::size_t offset;
};

// The reason says what is wrong in this program's words; the offset points at the token that does not
// belong, or in a string at the character, escape or UTF-8 sequence at fault, or at the end of a text
// that runs out.
TEST(Json, SaysWhatIsWrongAndWhere) {
    // A missing part is reported where it should have begun, but a number out of range at its own
    // start: "-" fails at 1 and "-1e400" at 0. For a high surrogate followed by an escape that is
    // no low one, the offset lies past both escapes, at 13; with a plain x after it, just past the
    // first, at 7. A repeated member points at the opening quote of its second name. An unexpected
    // character is quoted as its whole UTF-8 sequence, not as a single byte.
    const std::vector<ErrorCase> cases = {
        {"", "a value is missing", 0},
        {"[1,", "a value is missing", 3},
        {R"({"a": )", "a value is missing", 6},
        {"[1,]", "unexpected character ']'", 3},
        {"[,1]", "unexpected character ','", 1},
        {R"({"a"::1})", "unexpected character ':'", 5},
        {"'a'", "unexpected character '''", 0},
        {"True", "unexpected character 'T'", 0},
        {"[tru]", "unexpected character 't'", 1},
        {"[1, nul", "unexpected character 'n'", 4},
        {"[\xC3\xA9]", "unexpected character '\xC3\xA9'", 1},
        {"\xEF\xBB\xBF[]", "unexpected character '\xEF\xBB\xBF'", 0},
        {"[1 2]", "expected , or ] in an array", 3},
        {R"([1 "b"])", "expected , or ] in an array", 3},
        {"[true false]", "expected , or ] in an array", 6},
        {"[1", "expected , or ] in an array", 2},
        {"[1 :", "expected , or ] in an array", 3},
        {R"({"a":1 "b":2})", "expected , or } in an object", 7},
        {R"({"a":[] ])", "expected , or } in an object", 8},
        {"{a:1}", "expected a member name", 1},
        {R"({"a":1, 2})", "expected a member name", 8},
        {R"({"a":1,})", "expected a member name", 7},
        {"{", "expected a member name", 1},
        {R"({"a" 1})", "expected : after a member name", 5},
        {R"({"a")", "expected : after a member name", 4},
        {R"({"a":1,"a":2})", "member \"a\" given twice", 7},
        {R"({"k": {"x":1, "x" :2}})", "member \"x\" given twice", 14},
        {R"("abc)", "the string is not closed", 4},
        {R"("abc\)", "the string is not closed", 5},
        {R"({"a":1,"b)", "the string is not closed", 9},
        {R"("\x")", "unknown escape \\x", 2},
        {R"({"\q":1})", "unknown escape \\q", 3},
        {R"("\u12G4")", "\\u needs four hex digits", 3},
        {R"("\u12")", "\\u needs four hex digits", 3},
        {R"("\ud800\u12")", "\\u needs four hex digits", 9},
        {R"("\ud800")", "a high surrogate without a low one", 7},
        {R"("\ud800x")", "a high surrogate without a low one", 7},
        {R"("\ud800\n")", "a high surrogate without a low one", 7},
        {R"("\ud800\u0041")", "a high surrogate without a low one", 13},
        {R"("\ud800\ud800")", "a high surrogate without a low one", 13},
        {R"("\udc00")", "a low surrogate without a high one", 7},
        {R"(["\u0041\udfff"])", "a low surrogate without a high one", 14},
        {"\"a\nb\"", "a control character in a string must be escaped", 2},
        {"[\"tab\there\"]", "a control character in a string must be escaped", 5},
        {"\"caf\xE9\"", "the string is not valid UTF-8", 4},
        {"\"\xE2\x82\"", "the string is not valid UTF-8", 1},
        {"\"\xE0\x80\xAF\"", "the string is not valid UTF-8", 1},
        {"\"\xF0\x9F\x98\"", "the string is not valid UTF-8", 1},
        {"[\"a\xFF\"]", "the string is not valid UTF-8", 3},
        {"\"\xC3\xA9\x80\"", "the string is not valid UTF-8", 3},
        {"-", "a number needs digits", 1},
        {"[-x]", "a number needs digits", 2},
        {"1.", "a fraction needs digits", 2},
        {"1.e5", "a fraction needs digits", 2},
        {"1e", "an exponent needs digits", 2},
        {"1e+]", "an exponent needs digits", 3},
        {"[0, 1e999]", "the number is out of range", 4},
        {"-1e400", "the number is out of range", 0},
        {std::string(201, '[') + std::string(201, ']'), "values nested too deeply", 200},
        {"1 2", "unexpected text after the value", 2},
        {"[1] x", "unexpected text after the value", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseJson(c.text);
            // Unlike FAIL, this does not leave the test, so the remaining cases are still checked.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.offset(), c.offset);
        }
    }
    // The other side of the nesting limit: 200 levels are accepted, while in the table above the
    // 201st bracket, at offset 200, is refused.
    EXPECT_NO_THROW(parseJson(std::string(200, '[') + std::string(200, ']')));
}

struct NumberCase {
    std::string text;
    // Whether the value must be stored as a signed 64-bit integer; otherwise it is a double.
    bool integer;
    double value;
};

// A whole number that 64 bits hold is an integer however it is written, so it compares exactly and is
// written without a decimal point.
TEST(Json, ReadsWholeNumbersAsIntegers) {
    // The edges are those of a signed 64-bit integer: 9223372036854775807 fits, and one more
    // becomes a double. The lowest value, -9223372036854775808, still fits. Negative zero becomes
    // the integer 0, so its sign is lost.
    const std::vector<NumberCase> cases = {
        {"2", true, 2},
        {"2.0", true, 2},
        {"1e2", true, 100},
        {"-0", true, 0},
        {"-0.0", true, 0},
        {"-2.5E-1", false, -0.25},
        {"1.5", false, 1.5},
        {"9223372036854775807", true, 9223372036854775807.0},
        {"-9223372036854775808", true, -9223372036854775808.0},
        {"9223372036854775808", false, 9223372036854775808.0},
        {"-1e19", false, -1e19},
        {"18446744073709551616", false, 18446744073709551616.0},
        {"1e300", false, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = parseJson(c.text);
        EXPECT_EQ(value.is_number_integer(), c.integer);
        // Numbers just above the signed range would fit an unsigned integer, but the reader must
        // not use that type: 9223372036854775808 becomes a double.
        EXPECT_FALSE(value.is_number_unsigned());
        EXPECT_EQ(value.get<double>(), c.value);
    }
    // The table compares as doubles, which cannot tell 9223372036854775807 from
    // 9223372036854775808, so the exact digits are checked here as integers.
    EXPECT_EQ(parseJson("9223372036854775807").get<std::int64_t>(), 9223372036854775807);
    EXPECT_EQ(parseJson("-9223372036854775807").get<std::int64_t>(), -9223372036854775807);
}

TEST(Json, WritesBuiltValuesWithKeysInTheirOrder) {
    // A braced list of pairs that each begin with text is built as an object, not as an array of
    // arrays.
    EXPECT_EQ(writeJson({{"message", "x"}, {"title", "y"}}), R"({"message":"x","title":"y"})");
    Json line;
    // The names are deliberately out of alphabetical order, so a writer or container that sorts
    // them would fail.
    line["z"] = 1;
    line["a"] = true;
    line["m"] = std::vector<std::string>{"p", "q"};
    EXPECT_EQ(writeJson(line), R"({"z":1,"a":true,"m":["p","q"]})");
    EXPECT_EQ(writeJson(Json(std::string("\x01\x1f\r", 3))), R"("\u0001\u001f\r")");
    // The length is given because a plain C string would end at the zero byte and lose "byte".
    EXPECT_EQ(writeJson(Json(std::string("nul\0byte", 8))), R"("nul\u0000byte")");
    EXPECT_EQ(writeJson(Json::array({nullptr, -7, ""})), R"([null,-7,""])");
    EXPECT_EQ(writeJson(Json(std::int16_t{-32768})), "-32768");
    EXPECT_EQ(writeJson(Json::object()), "{}");
    EXPECT_EQ(writeJson(Json::array()), "[]");
    EXPECT_EQ(writeJson({{"k\"ey\n", "v"}}), R"({"k\"ey\n":"v"})");
}

// Every byte of ASCII in a string, as the runner has always written it: the seven named escapes, the
// other control characters as \u00xx in lower case, and everything else, DEL and / included, as it is.
TEST(Json, WritesEveryAsciiByteTheOneWay) {
    std::string all;
    // An int counter, since 0x80 does not fit a signed char and the loop could not end with one.
    for (int c = 0; c < 0x80; ++c) {
        all += static_cast<char>(c);
    }
    EXPECT_EQ(writeJson(Json(all)),
              "\"\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r\\u000e\\u000f"
              "\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001a\\u001b\\u001c"
              "\\u001d\\u001e\\u001f !\\\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\\\]^_`"
              "abcdefghijklmnopqrstuvwxyz{|}~\x7F\"");
    EXPECT_EQ(writeJson(Json("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBF")),
              "\"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBF\xBF\"");
}

struct Utf8WriteCase {
    std::string text;
    // The string value alone, with its quotes; the test puts the object around it.
    std::string written;
};

// Text that is not UTF-8 cannot be JSON: each bad sequence is written as U+FFFD, and the line stays one
// that any JSON reader takes.
TEST(Json, WritesBytesThatAreNotUtf8AsReplacementCharacters) {
    // U+FFFD in UTF-8.
    const std::string bad = "\xEF\xBF\xBD";
    // The number of replacements depends on the bytes. The cut-off start E2 82 counts as one bad
    // sequence and gives one, with the x after it kept. ED A0 80, an encoded surrogate, gives
    // three, and C0 AF gives two, because no valid sequence begins with those bytes.
    const std::vector<Utf8WriteCase> cases = {
        {"caf\xE9", "\"caf" + bad + "\""},          {"\xE9t\xE9", "\"" + bad + "t" + bad + "\""},
        {"\xFF\xFE", "\"" + bad + bad + "\""},      {"a\xC3", "\"a" + bad + "\""},
        {"\xE2\x82x", "\"" + bad + "x\""},          {"\xED\xA0\x80", "\"" + bad + bad + bad + "\""},
        {"\xC0\xAF\n", "\"" + bad + bad + "\\n\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string written = writeJson({{"text", c.text}});
        EXPECT_EQ(written, "{\"text\":" + c.written + "}");
        // The reader refuses bytes that are not UTF-8, so reading the line back shows that none
        // got through.
        EXPECT_NO_THROW(parseJson(written));
    }
}

TEST(Json, ComparesValuesNotSpellings) {
    EXPECT_TRUE(sameJson(parseJson("1"), parseJson("1.0")));
    EXPECT_TRUE(sameJson(parseJson("100"), parseJson("1e2")));
    EXPECT_TRUE(sameJson(parseJson("1.5"), parseJson("15e-1")));
    EXPECT_TRUE(sameJson(parseJson(R"({"a":1,"b":[2]})"), parseJson(R"({"b":[2],"a":1})")));
    EXPECT_TRUE(sameJson(parseJson(R"([{"x":{"p":1,"q":2}}])"), parseJson(R"([{"x":{"q":2.0,"p":1}}])")));
    EXPECT_TRUE(sameJson(parseJson(R"("\u00e9")"), parseJson("\"\xC3\xA9\"")));
    // A double built in code stays a double, whereas "2.0" when read becomes an integer, so this
    // row compares two different stored types.
    EXPECT_TRUE(sameJson(Json(2.0), Json(2)));
    EXPECT_TRUE(sameJson(Json(std::uint64_t{5}), parseJson("5")));
    EXPECT_TRUE(sameJson(Json(std::int16_t{7}), parseJson("7.0")));
    EXPECT_TRUE(sameJson(Json(std::vector<std::string>{"a"}), parseJson(R"(["a"])")));
    // Order counts in arrays, though not among the members of an object, at any depth tried above.
    EXPECT_FALSE(sameJson(parseJson("[1,2]"), parseJson("[2,1]")));
    EXPECT_FALSE(sameJson(parseJson("[1]"), parseJson("[1,1]")));
    EXPECT_FALSE(sameJson(parseJson(R"("1")"), parseJson("1")));
    // Booleans are not numbers here, even though 1 and true convert to each other in C++.
    EXPECT_FALSE(sameJson(parseJson("true"), parseJson("1")));
    EXPECT_FALSE(sameJson(parseJson("0"), parseJson("false")));
    EXPECT_FALSE(sameJson(parseJson("null"), parseJson(R"("")")));
    EXPECT_FALSE(sameJson(parseJson("1"), parseJson("1.5")));
    // The fraction must count: turning 2.5 into an integer before comparing would make the two
    // equal.
    EXPECT_FALSE(sameJson(Json(2.5), Json(2)));
    EXPECT_FALSE(sameJson(parseJson(R"({"a":1})"), parseJson(R"({"a":1,"b":2})")));
    // Both objects have two members, so comparing sizes is not enough; the names must match too.
    EXPECT_FALSE(sameJson(parseJson(R"({"a":1,"b":2})"), parseJson(R"({"a":1,"c":2})")));
    EXPECT_FALSE(sameJson(parseJson("[]"), parseJson("{}")));
    // The largest unsigned value and -1 have the same 64 bits, so casting one to the other's type
    // before comparing would wrongly make them equal.
    EXPECT_FALSE(sameJson(Json(std::numeric_limits<std::uint64_t>::max()), parseJson("-1")));
}

}  // namespace
}  // namespace chargen::script
