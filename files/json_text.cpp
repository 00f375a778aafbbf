#include "files/json_text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace chargen::files {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the number that starts at text[at], read as the library's lexer reads it: the longest
// start of the text there that is a JSON number; 0 when none is.
std::size_t numberLength(std::string_view text, std::size_t at) {
    std::size_t k = at;
    const auto digits = [&] {
        const auto from = k;
        while (k < text.size() && isDigit(text[k])) {
            ++k;
        }
        return k > from;
    };
    if (text[k] == '-') {
        ++k;
    }
    if (k < text.size() && text[k] == '0') {
        ++k;
    } else if (!digits()) {
        return 0;
    }
    auto end = k;
    if (k < text.size() && text[k] == '.') {
        ++k;
        if (!digits()) {
            return end - at;
        }
        end = k;
    }
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (digits()) {
            end = k;
        }
    }
    return end - at;
}

// Whether the number is beyond a double, as the library finds it: its value is infinite. Read in the C
// locale, whose decimal point is the one JSON writes, whatever the program's locale is.
bool beyondDouble(const std::string& number) {
    static const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return std::isinf(::strtod_l(number.c_str(), nullptr, c));
}

// One of the text's numbers beyond a double: which value of the text it is (counted from 0, in the order
// of the text, keys not counted), where it starts and how it is written.
struct Beyond {
    std::size_t value;
    std::size_t offset;
    std::string number;
};

// Where the text that starts with the quote at text[at] ends: after its closing quote.
std::size_t afterString(std::string_view text, std::size_t at) {
    std::size_t k = at + 1;
    while (k < text.size() && text[k] != '"') {
        k += text[k] == '\\' ? 2 : 1;
    }
    return std::min(k + 1, text.size());
}

// The numbers of the text beyond a double. A text that is not JSON may be counted wrongly here; it is
// refused by the parser all the same.
std::vector<Beyond> numbersBeyondDouble(std::string_view text) {
    std::vector<Beyond> found;
    std::size_t values = 0;
    for (std::size_t k = 0; k < text.size();) {
        const char c = text[k];
        if (c == '"') {
            k = afterString(text, k);
            const auto next = text.find_first_not_of(" \t\r\n", k);
            values += next != std::string_view::npos && text[next] == ':' ? 0 : 1;  // a key is no value
        } else if (const auto length = c == '-' || isDigit(c) ? numberLength(text, k) : 0; length > 0) {
            std::string number(text.substr(k, length));
            if (beyondDouble(number)) {
                found.push_back({values, k, std::move(number)});
            }
            ++values;
            k += length;
        } else if (c == 't' || c == 'f' || c == 'n') {  // true, false, null
            ++values;
            while (k < text.size() && text[k] >= 'a' && text[k] <= 'z') {
                ++k;
            }
        } else {
            ++k;
        }
    }
    return found;
}

std::string standIn(std::size_t length) {
    return "0" + std::string(length - 1, ' ');
}

// The library's fault as a place in the text. Its byte counts from 1 and is one past the end when the
// text ended too early; its words are the library's, which no player is shown.
NotJsonText placeOf(const InJson::parse_error& error, std::size_t size) {
    return {.offset = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, size),
            .endsEarly = error.byte > size};
}

}  // namespace

InJson parseJsonText(std::string_view text) {
    const auto beyond = numbersBeyondDouble(text);
    if (beyond.empty()) {
        try {
            return InJson::parse(text.begin(), text.end());
        } catch (const InJson::parse_error& error) {
            throw placeOf(error, text.size());
        }
    }
    // Each such number becomes a 0 the library can read, padded with blanks so that every byte after it
    // keeps its offset, and the value read for it is put back as the number's text.
    std::string readable(text);
    for (const auto& b : beyond) {
        readable.replace(b.offset, b.number.size(), standIn(b.number.size()));
    }
    std::size_t value = 0;
    auto next = beyond.begin();
    const InJson::parser_callback_t putBack = [&](int, InJson::parse_event_t event, InJson& parsed) {
        if (event == InJson::parse_event_t::value) {
            if (next != beyond.end() && next->value == value) {
                parsed = InJson::binary(std::vector<std::uint8_t>(next->number.begin(), next->number.end()));
                ++next;
            }
            ++value;
        }
        return true;
    };
    try {
        return InJson::parse(readable, putBack);
    } catch (const InJson::parse_error& error) {
        // The stand-ins keep every offset, so the place in readable is the place in the text.
        throw placeOf(error, text.size());
    }
}

}  // namespace chargen::files
