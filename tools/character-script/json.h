#pragma once

// JSON as the runner reads a scenario's texts and values and writes its output lines, on nlohmann-json.
// Objects keep their members in the order they were added (ordered_json), so every output line has its
// keys in a fixed order: Json{{"message", text}, {"title", title}}, or line["caption"] = caption.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace chargen::script {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
  public:
    JsonError(const std::string& reason, std::size_t offset)
        : std::runtime_error(reason + " at offset " + std::to_string(offset)),
          reason_(reason),
          offset_(offset) {}
    // What is wrong, without where: mostly nlohmann-json's own words, as "syntax error while parsing
    // value - unexpected ']'; expected '[', '{', or a literal".
    const std::string& reason() const { return reason_; }
    // Where in the text the problem lies, counted in bytes from 0: the byte at which nlohmann stopped
    // reading, the length of the text when the value is cut short, the start of a number too large.
    std::size_t offset() const { return offset_; }

  private:
    std::string reason_;
    std::size_t offset_;
};

// The one value that the whole text holds, blanks around it allowed. Throws JsonError.
Json parseJson(std::string_view text);
// One value that starts at pos (blanks before it skipped); pos is left just after it, whatever follows.
// A string ends at its closing quote and an array or object at its closing bracket; a number or a literal
// runs to the next blank, so that "5," is refused rather than read as 5. Throws JsonError.
//
// Strings are UTF-8 with their escapes decoded and surrogate pairs joined; a lone surrogate, bytes that
// are not UTF-8 and nesting deeper than 200 are refused. A member given twice keeps the value given last.
// A number whose value is a whole number that 64 bits hold is an integer (2, 2.0 and 2e0 alike); any other
// is a double.
Json parseJsonValue(std::string_view text, std::size_t& pos);

// Without blanks: {"message":"x","title":"y"}. Integers without a decimal point; strings as they are but
// for ", \ and the control characters below 0x20, which are escaped (\n, \u001b). Bytes that are not
// UTF-8 are written as U+FFFD, so that every line stays JSON that any reader takes.
std::string writeJson(const Json& value);

// Whether two values are the same: numbers when their values are (1 == 1.0), objects when they hold the
// same members in any order, arrays item by item. Json's own == takes the order of members into account.
bool sameJson(const Json& a, const Json& b);

}  // namespace chargen::script
