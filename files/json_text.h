#pragma once

// JSON text read into the reader's values, every number in it included. The JSON library refuses a
// number beyond what a double holds (1e400, or a whole number of 400 digits) as a fault of the whole
// text, though JSON allows any number; so such a number is read as a binary value holding the number as
// written, which no JSON text gives otherwise. Where the format has no key for it, it is passed over as
// any value is; where it has, the reader refuses it as it refuses any number that is not in range, and
// quotes it as the file has it.

#include <cstddef>
#include <string_view>

#include "files/json_fields.h"

namespace chargen::files {

// Where a text that is not JSON stops being JSON, as the text was given.
struct NotJsonText {
    // The byte the reader could not take; the text's size when the text ends too early.
    std::size_t offset = 0;
    // The text ended where more of it was to come: a player's file cut short, not one with a wrong byte.
    bool endsEarly = false;
};

// The text as one value. Throws NotJsonText for a text that is not JSON.
InJson parseJsonText(std::string_view text);

}  // namespace chargen::files
