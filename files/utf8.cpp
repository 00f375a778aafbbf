/*
 * Both functions walk a text from the front, one character at a time, through the same strict
 * decoder. isUtf8 stops at the first fault, while validUtf8 puts a replacement character for the
 * faulty byte and goes on.
 */
#include "files/utf8.h"

#include <cstdint>

namespace chargen {

namespace {

// The length of the valid UTF-8 character at the start of text; 0 when it does not start with one.
std::size_t characterLength(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // Reads a byte without asking for the size, so text must not be empty; both loops test that
    // first.
    const unsigned c = p[0];
    if (c < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        point = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        point = c & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (p[k] & 0x3F);
    }
    // Overlong forms decode to too small a point: E0 80 80 gives 0, below 0x800.
    if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
        (length == 4 && (point < 0x10000 || point > 0x10FFFF))) {
        return 0;
    }
    return length;
}

}  // namespace

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto length = characterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto length = characterLength(text);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Dropping one byte keeps what follows: E2 41 becomes U+FFFD and then A.
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

}  // namespace chargen
