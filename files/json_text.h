#pragma once

// JSON text read into the reader's values, every number in it included. The JSON library refuses a
// number beyond what a double holds (1e400, or a whole number of 400 digits) as a fault of the whole
// text, though JSON allows any number; so such a number is read as a binary value holding the number as
// written, which no JSON text gives otherwise. Where the format has no key for it, it is passed over as
// any value is; where it has, the reader refuses it as it refuses any number that is not in range, and
// quotes it as the file has it.

#include <string_view>

#include "files/json_fields.h"

namespace chargen::files {

// The text as one value. Throws nlohmann::json::parse_error for a text that is not JSON, with the byte
// offsets of the text as it was given.
InJson parseJsonText(std::string_view text);

}  // namespace chargen::files
