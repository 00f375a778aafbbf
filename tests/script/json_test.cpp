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
    const std::vector<std::string> cases = {
        "",
        "   ",
        "[1,]",
        "[1 2]",
        "[",
        R"({"a"})",
        R"({"a":1,})",
        "{a:1}",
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
        "5,",
        "[1]]",
        "\xEF\xBB\xBF[]",
        std::string(300, '['),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_THROW(parseJson(c), JsonError);
    }
}

TEST(Json, ParsesOneValueAndSaysWhereItEnded) {
    const std::string line = R"(pick cmb "a b" rest)";
    std::size_t pos = 8;
    EXPECT_EQ(parseJsonValue(line, pos), Json("a b"));
    EXPECT_EQ(pos, 14u);
    EXPECT_EQ(line.substr(pos), " rest");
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

// A string, an array and an object end at their own last byte, whatever follows; a number or a literal
// ends at the blank after it, or at the end of the line.
TEST(Json, FindsWhereEachKindOfValueEnds) {
    const std::vector<ValueEndCase> cases = {
        {"5", 0, "5", 1},
        {" 42", 0, "42", 3},
        {"5 rest", 0, "5", 1},
        {"-12\t,", 0, "-12", 3},
        {"1.5e3 ]", 0, "1500", 5},
        {"0.25", 0, "0.25", 4},
        {"expect x 7", 8, "7", 10},
        {"expect x 7 ", 8, "7", 10},
        {"true # why", 0, "true", 4},
        {"false", 0, "false", 5},
        {"null ,", 0, "null", 4},
        {R"("a\"b" x)", 0, R"("a\"b")", 6},
        {R"("a\\"x)", 0, R"("a\\")", 5},
        {R"(["]", "[" ] x)", 0, R"(["]","["])", 11},
        {R"({"}": "{\"}"}])", 0, R"({"}":"{\"}"})", 13},
        {"\"\xC3\xA9\"\xC3\xA9", 0, "\"\xC3\xA9\"", 4},
        {"[10]", 0, "[10]", 4},
        {"[1, [2, {\"k\": 3}]] tail", 0, R"([1,[2,{"k":3}]])", 18},
        {R"({"a":1}x)", 0, R"({"a":1})", 7},
        {"\t[ ]\t ", 0, "[]", 4},
        {"x = {}", 3, "{}", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::size_t pos = c.from;
        EXPECT_EQ(writeJson(parseJsonValue(c.text, pos)), c.value);
        EXPECT_EQ(pos, c.end);
    }
}

struct ErrorCase {
    std::string text;
    std::size_t from;
    std::size_t offset;  // counted in the whole text
};

// A bad value is refused with where it goes wrong, counted from the start of the text, not of the value:
// the token or byte at which reading stopped, or the end of a text that runs out. The reason is
// nlohmann's, without the line and column it names, which count from the start of the value alone.
TEST(Json, SaysWhereAValueGoesWrong) {
    const std::vector<ErrorCase> cases = {
        {"", 0, 0},
        {"[1,", 0, 3},
        {"[1,]", 0, 3},
        {"[,1]", 0, 1},
        {R"({"a"::1})", 0, 5},
        {"'a'", 0, 0},
        {"[1 2]", 0, 3},
        {"[1", 0, 2},
        {"{a:1}", 0, 1},
        {R"({"a":1,})", 0, 7},
        {R"({"a" 1})", 0, 5},
        {R"("abc)", 0, 4},
        {R"("\x")", 0, 2},
        {R"("\ud800")", 0, 7},
        {R"("\udc00")", 0, 6},
        {"\"a\nb\"", 0, 2},
        {"\"\xE2\x82\"", 0, 3},
        {"-", 0, 1},
        {"1e", 0, 2},
        {"5,", 0, 1},
        {"\xEF\xBB\xBF[]", 0, 0},
        {std::string(201, '[') + std::string(201, ']'), 0, 200},
        {"expect x [1, ] y", 8, 13},
        {"type t \"abc", 6, 11},
        {"expect x  tru y", 8, 13},
        {"expect x null, y", 8, 13},
        {"expect x [0, 1e999] y", 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::size_t pos = c.from;
        try {
            parseJsonValue(c.text, pos);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.offset(), c.offset);
            EXPECT_FALSE(e.reason().empty());
            EXPECT_EQ(e.reason().find("column"), std::string::npos) << e.reason();
        }
    }
    EXPECT_NO_THROW(parseJson(std::string(200, '[') + std::string(200, ']')));
}

TEST(Json, RefusesTextAfterTheWholeValueSayingWhereItStarts) {
    const std::vector<ErrorCase> cases = {{"1 2", 0, 2}, {"[1] x", 0, 4}, {R"("a""b")", 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseJson(c.text);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.offset(), c.offset);
        }
    }
}

// nlohmann keeps the last value of a member given twice, in the place of the first; an expectation that
// names a member twice is compared with what it says last.
TEST(Json, KeepsTheLastValueOfAMemberGivenTwice) {
    EXPECT_EQ(writeJson(parseJson(R"({"a":1,"b":2,"a":[3]})")), R"({"a":[3],"b":2})");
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
