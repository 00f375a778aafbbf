#pragma once

// UTF-8 as the character files need it: a check that a text is valid, and a way to make any bytes valid
// for a message (a file name on Linux is bytes, and may not be UTF-8).

#include <cstddef>
#include <string>
#include <string_view>

namespace chargen {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short.
bool isUtf8(std::string_view text);

// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace chargen
