#include "tools/character-script/json.h"

#include <gtest/gtest.h>

namespace chargen::script {
namespace {

struct RoundTrip {
    std::string input;
    std::string written;
};

// Read, then written back: escapes decoded on the way in and written the one way the runner writes them.
TEST(Json, ReadsAndWritesBack) {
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
    std::size_t pos = 8;
    EXPECT_EQ(parseJsonValue(line, pos), Json("a b"));
    EXPECT_EQ(pos, 14u);
    EXPECT_EQ(line.substr(pos), " rest");

    std::size_t at = 0;
    try {
        parseJsonValue(R"(["a", ])", at);
        FAIL() << "no error";
    } catch (const JsonError& e) {
        EXPECT_EQ(e.offset(), 6u);
        EXPECT_EQ(e.reason(), "unexpected character ']'");
    }
}

TEST(Json, WritesBuiltValuesWithKeysInTheirOrder) {
    EXPECT_EQ(writeJson(Json().set("message", "x").set("title", "y")), R"({"message":"x","title":"y"})");
    EXPECT_EQ(writeJson(Json().set("z", 1).set("a", true)), R"({"z":1,"a":true})");
    EXPECT_EQ(writeJson(Json(std::string("\x01\x1f\r", 3))), R"("\u0001\u001f\r")");
    EXPECT_EQ(writeJson(Json(std::string("nul\0byte", 8))), R"("nul\u0000byte")");
    EXPECT_EQ(writeJson(Json(Json::Array{Json(), Json(-7), Json("")})), R"([null,-7,""])");
    EXPECT_EQ(writeJson(Json(Json::Object{})), "{}");
}

TEST(Json, ComparesValuesNotSpellings) {
    EXPECT_EQ(parseJson("1"), parseJson("1.0"));
    EXPECT_EQ(parseJson("100"), parseJson("1e2"));
    EXPECT_EQ(parseJson(R"({"a":1,"b":[2]})"), parseJson(R"({"b":[2],"a":1})"));
    EXPECT_EQ(parseJson(R"("\u00e9")"), parseJson("\"\xC3\xA9\""));
    EXPECT_FALSE(parseJson("[1,2]") == parseJson("[2,1]"));
    EXPECT_FALSE(parseJson(R"("1")") == parseJson("1"));
    EXPECT_FALSE(parseJson("true") == parseJson("1"));
    EXPECT_FALSE(parseJson("0") == parseJson("false"));
    EXPECT_FALSE(parseJson("null") == parseJson(R"("")"));
    EXPECT_FALSE(parseJson(R"({"a":1})") == parseJson(R"({"a":1,"b":2})"));
    EXPECT_FALSE(parseJson("[]") == parseJson("{}"));
}

struct Utf8Case {
    std::string text;
    bool valid;
    std::size_t length;  // characters, when valid
};

TEST(Json, TellsValidUtf8AndCountsItsCharacters) {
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
        EXPECT_EQ(isValidUtf8(c.text), c.valid);
        if (c.valid) {
            EXPECT_EQ(utf8Length(c.text), c.length);
        }
    }
}

}  // namespace
}  // namespace chargen::script
