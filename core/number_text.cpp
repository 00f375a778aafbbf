#include "core/number_text.h"

#include <charconv>

namespace chargen {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An optional sign and decimal digits, read straight into T; a number beyond T's range reads as none.
template <typename T>
std::optional<T> readNumber(std::string_view text) {
    text = trimBlanks(text);
    // std::from_chars takes a minus sign but no plus sign, and no sign after a plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    T value{};
    const auto* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    return readNumber<std::int32_t>(text);
}

std::optional<std::int16_t> readInt16(std::string_view text) {
    return readNumber<std::int16_t>(text);
}

}  // namespace chargen
