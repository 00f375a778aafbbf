/*
 * Pins down which texts readWholeNumber turns into an int and which it answers with an empty
 * optional, then does the same for readInt16 and its narrower range. Spaces and tabs around the
 * number, one sign and leading zeros are accepted; a line break, a second sign or a blank between
 * sign and digits is not. The tables of literal texts print the text in quotes when a check fails,
 * so that blanks show.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace chargen {
namespace {

TEST(ReadWholeNumber, WhatReadsAsANumber) {
    const std::pair<const char*, int> numbers[] = {
        {"0", 0},
        {"7", 7},
        {"12", 12},
        {" 3 ", 3},
        {"\t5", 5},
        {"-1", -1},
        {"+4", 4},
        {"007", 7},
        {"40000", 40000},
        {"-32769", -32769},
        {"2147483647", 2147483647},
    };
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(readWholeNumber(text), value) << '"' << text << '"';
    }
}

TEST(ReadWholeNumber, WhatDoesNot) {
    for (const char* text : {"", " ", "-", "+", "2.5", "1e3", "3 4", "five", "Level", "12a", "0x10", "- 1",
                             "2147483648", "99999999999999999999999", "\xd9\xa3" /* Arabic-Indic three */}) {
        EXPECT_FALSE(readWholeNumber(text).has_value()) << '"' << text << '"';
    }
}

TEST(ReadWholeNumber, SignsAndTheEdgesOfTheRange) {
    // The optional lets one table hold accepted and refused texts. The smallest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", std::nullopt},
        {" +2147483647\t", 2147483647},
        {"-0", 0},
        {"+0", 0},
        {"000000000000000000000000000012", 12},
        {"+-1", std::nullopt},
        {"-+1", std::nullopt},
        {"--1", std::nullopt},
        {"++1", std::nullopt},
        {"1-", std::nullopt},
        {"1+", std::nullopt},
        {"+ 1", std::nullopt},
        {"\n1", std::nullopt},
        {"1\n", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(readWholeNumber(text), value) << '"' << text << '"';
    }
    // A NUL is no blank and no digit.
    EXPECT_FALSE(readWholeNumber(std::string_view("1\0", 2)).has_value());
}

TEST(ReadInt16, KeepsTo16Bits) {
    EXPECT_EQ(readInt16("32767"), 32767);
    EXPECT_EQ(readInt16("-32768"), -32768);
    // This and the next two fit an int but not 16 bits, and must be refused rather than wrapped:
    // 40000 would come out as -25536.
    EXPECT_FALSE(readInt16("32768").has_value());
    EXPECT_FALSE(readInt16("-32769").has_value());
    EXPECT_FALSE(readInt16("40000").has_value());
    EXPECT_FALSE(readInt16("2147483648").has_value());
    EXPECT_EQ(readInt16(" +32767 "), 32767);
    EXPECT_EQ(readInt16("-000032768"), -32768);
    EXPECT_FALSE(readInt16("+-1").has_value());
    EXPECT_FALSE(readInt16("").has_value());
    EXPECT_FALSE(readInt16("1.0").has_value());
}

}  // namespace
}  // namespace chargen
