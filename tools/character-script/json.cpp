#include "tools/character-script/json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace chargen::script {

namespace {

// Nesting beyond this is refused before nlohmann reads it: writing and comparing values recurse, and no
// scenario needs more than two.
constexpr std::size_t kMaxDepth = 200;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Just past the string whose opening quote is at text[at]; the end of the text when it is not closed.
std::size_t stringEnd(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;  // the escaped character cannot close the string
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

// Just past the array or object that opens at text[at], counting brackets of either kind outside strings;
// the end of the text when it is not closed. Brackets that do not match are left for nlohmann to refuse.
std::size_t nestedEnd(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = stringEnd(text, at);
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                throw JsonError("arrays and objects nested deeper than " + std::to_string(kMaxDepth), at);
            }
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return at + 1;
        }
        ++at;
    }
    return text.size();
}

// Where the value that starts at text[at] ends, found without reading it: a literal or a number runs to
// the next blank. What lies in between is then nlohmann's to read, with its own errors.
std::size_t valueEnd(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '"') {
        return stringEnd(text, at);
    }
    if (at < text.size() && (text[at] == '[' || text[at] == '{')) {
        return nestedEnd(text, at);
    }
    while (at < text.size() && !isBlank(text[at])) {
        ++at;
    }
    return at;
}

// A whole number that 64 bits hold, whatever way it was written.
bool isWhole(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    return std::trunc(d) == d && d >= -kLimit && d < kLimit;
}

// nlohmann reads 2.0 and 2e0 as doubles and a positive integer as unsigned; here every whole number that
// int64_t holds is an integer, and one beyond it the nearest double, as nlohmann makes of one past 64 bits.
void wholeNumbersAsIntegers(Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        value = std::in_range<std::int64_t>(n) ? Json(static_cast<std::int64_t>(n))
                                               : Json(static_cast<double>(n));
    } else if (value.is_number_float() && isWhole(value.get<double>())) {
        value = static_cast<std::int64_t>(value.get<double>());
    } else if (value.is_structured()) {
        for (auto& item : value) {
            wholeNumbersAsIntegers(item);
        }
    }
}

// nlohmann's message from just after `mark`: past the exception's name ("[json.exception.parse_error.101] ")
// and, in a parse error, the place it names ("parse error at line 1, column 4: "), which counts in the
// slice it was given rather than in the caller's text.
std::string reasonAfter(std::string_view what, std::string_view mark) {
    const auto at = what.find(mark);
    return std::string(at == std::string_view::npos ? what : what.substr(at + mark.size()));
}

// The value that the slice text[start, start + slice.size()) holds, all of it.
Json readSlice(std::string_view slice, std::size_t start) {
    try {
        Json value = Json::parse(slice);
        wholeNumbersAsIntegers(value);
        return value;
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1, the end of the slice as one past its last byte.
        const std::size_t at = std::clamp<std::size_t>(e.byte, 1, slice.size() + 1) - 1;
        throw JsonError(reasonAfter(e.what(), ": "), start + at);
    } catch (const Json::exception& e) {
        // A number beyond what a double holds, the one other thing nlohmann refuses in JSON text.
        throw JsonError(reasonAfter(e.what(), "] "), start);
    }
}

}  // namespace

Json parseJsonValue(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    // nlohmann skips a byte-order mark at the start of what it reads; inside a line it is no value.
    if (text.substr(start).starts_with("\xEF\xBB\xBF")) {
        throw JsonError("a byte-order mark is no JSON value", start);
    }
    const std::size_t end = valueEnd(text, start);
    Json value = readSlice(text.substr(start, end - start), start);
    pos = end;
    return value;
}

Json parseJson(std::string_view text) {
    std::size_t pos = 0;
    Json result = parseJsonValue(text, pos);
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    if (pos != text.size()) {
        throw JsonError("unexpected text after the value", pos);
    }
    return result;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool sameNumber(const Json& a, const Json& b) {
    if (a.is_number_float() || b.is_number_float()) {
        return a.get<double>() == b.get<double>();
    }
    if (a.is_number_unsigned() != b.is_number_unsigned()) {
        const Json& other = a.is_number_unsigned() ? b : a;
        const Json& unsignedOne = a.is_number_unsigned() ? a : b;
        return std::cmp_equal(unsignedOne.get<std::uint64_t>(), other.get<std::int64_t>());
    }
    return a == b;
}

// Two objects of the same type: the same names, each with the same value.
bool sameMembers(const Json& a, const Json& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [key, member] : a.items()) {
        const auto other = b.find(key);
        if (other == b.end() || !sameJson(member, *other)) {
            return false;
        }
    }
    return true;
}

bool sameItems(const Json& a, const Json& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameJson);
}

}  // namespace

bool sameJson(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        return sameNumber(a, b);
    }
    if (a.type() != b.type()) {
        return false;
    }
    if (a.is_object()) {
        return sameMembers(a, b);
    }
    if (a.is_array()) {
        return sameItems(a, b);
    }
    return a == b;
}

}  // namespace chargen::script
