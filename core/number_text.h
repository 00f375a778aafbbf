#pragma once

// The one reader of numbers typed or picked into the window's combo and text boxes.
//
// A text reads as a whole number when it is an optional sign and decimal digits, with blanks allowed before
// and after ("12", " 3 ", "-1", "+4"). Everything else reads as no number: the empty text, letters, "2.5",
// "1e3", "3 4", digits from other scripts. Numbers beyond the 32-bit range read as no number too, so no
// caller ever sees an overflowed value.

#include <cstdint>
#include <optional>
#include <string_view>

namespace chargen {

std::optional<std::int32_t> readWholeNumber(std::string_view text);

// The same, limited to the 16-bit range in which the program keeps every number.
std::optional<std::int16_t> readInt16(std::string_view text);

}  // namespace chargen
