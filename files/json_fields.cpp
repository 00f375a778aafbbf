/*
 * Moves single fields between the character and its JSON. Reading finds the key with member,
 * checks the type and any range, and only then assigns, so a refused single value leaves its
 * target as it was. A failed check ends in refuse, which throws a Problem whose place Path::text
 * spells out; writing reports bad text with std::invalid_argument instead. A number beyond a
 * double arrives as a binary value holding its characters, and shown, isWholeNumber and
 * signedValue handle that form so that the readers built on them need no case for it.
 */
#include "files/json_fields.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/option_controls.h"
#include "files/utf8.h"

namespace chargen::files {

// Builds the parents' text first, then adds its own part: the root gives nothing, actions stands
// without a dot, the element adds [3] and the key adds .level, making actions[3].level. Every
// parent must still be alive when this runs, since a Path only points to it.
std::string Path::text() const {
    std::string out = parent != nullptr ? parent->text() : std::string();
    if (!key.empty()) {
        if (!out.empty()) {
            out += '.';
        }
        out += key;
    } else if (parent != nullptr) {
        out += '[' + std::to_string(index) + ']';
    }
    return out;
}

namespace {

// The value must be binary; get_binary throws for any other type.
std::string numberBeyondDouble(const InJson& value) {
    const auto& bytes = value.get_binary();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

void refuse(std::string message) {
    throw Problem{std::move(message)};
}

void refuse(const Path& path, const std::string& what) {
    refuse(path.text() + " " + what);
}

std::string shown(const InJson& value) {
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    // The replace handler keeps dump from throwing on text that is not valid UTF-8, so building a
    // message cannot fail for that reason.
    auto text = value.is_binary() ? numberBeyondDouble(value)
                                  : value.dump(-1, ' ', false, InJson::error_handler_t::replace);
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) {
        // Leaves room for the three dots and a closing quote: 36 bytes kept plus 4 make 40. The
        // quote has to be added back for a string because the cut removes the one dump wrote.
        std::size_t cut = kLongest - 4;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // not inside a character
        }
        text = text.substr(0, cut) + (value.is_string() ? "...\"" : "...");
    }
    return text;
}

// Goes by how the number is written: 1.0 is not whole. Of the numbers beyond a double, 400 plain
// digits are whole, while 1e400 is not.
bool isWholeNumber(const InJson& value) {
    return value.is_number_integer() ||
           (value.is_binary() && numberBeyondDouble(value).find_first_of(".eE") == std::string::npos);
}

// The library keeps a number without a sign as unsigned.
std::int64_t signedValue(const InJson& value) {
    // Expects a value isWholeNumber has accepted. For a binary one the sign alone decides which
    // end it becomes.
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    if (value.is_binary()) {
        return numberBeyondDouble(value).starts_with('-') ? kLowest : kHighest;
    }
    if (value.is_number_unsigned()) {
        // Capped while still unsigned: 18446744073709551615 becomes the highest signed value,
        // where a plain conversion would make it -1.
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kHighest));
    }
    return value.get<std::int64_t>();
}

// Only the last key of path is looked up; the rest serves the message. The reference points into
// object, which must outlive it.
const InJson& member(const InJson& object, const Path& path) {
    const auto at = object.find(path.key);
    if (at == object.end()) {
        refuse(path, "is missing");
    }
    return *at;
}

// ---- Writing ----------------------------------------------------------------------------------------------

namespace {

OutJson textOut(const std::string& text, const Path& path) {
    // Checked here, where the path is known; the library would object only when the finished JSON
    // is dumped, without naming the field.
    if (!isUtf8(text)) {
        throw std::invalid_argument(path.text() + " is not valid UTF-8 text");
    }
    return text;
}

}  // namespace

void FieldWriter::text(std::string_view key, const std::string& value) {
    // OutJson keeps keys in the order they are first set, so the order of the writer's calls is
    // the order in the file.
    out_[key] = textOut(value, path_ / key);
}

void FieldWriter::lines(std::string_view key, const std::vector<std::string>& lines) {
    const auto path = path_ / key;
    // Starts as an array, so that no lines are written as [] and not as null, which listAt would
    // refuse.
    auto list = OutJson::array();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        list.push_back(textOut(lines[k], path[static_cast<int>(k)]));
    }
    out_[key] = std::move(list);
}

void FieldWriter::pair(std::string_view key, const std::string& first, const std::string& second) {
    const auto path = path_ / key;
    out_[key] = OutJson::array({textOut(first, path[0]), textOut(second, path[1])});
}

// ---- Reading ----------------------------------------------------------------------------------------------

namespace {

std::string asText(const InJson& value, const Path& path) {
    if (!value.is_string()) {
        refuse(path, "must be text, not " + shown(value));
    }
    return value.get_ref<const std::string&>();
}

// A whole number, as written; refused when it is of another type.
const InJson& wholeNumber(const InJson& value, const Path& path) {
    if (!isWholeNumber(value)) {
        refuse(path, "must be a whole number, not " + shown(value));
    }
    return value;
}

}  // namespace

// A FieldReader must be built on an object, so nested values pass through here first.
const InJson& FieldReader::asObject(const InJson& value, const Path& path) {
    if (!value.is_object()) {
        refuse(path, "must be an object, not " + shown(value));
    }
    return value;
}

const InJson& FieldReader::objectAt(const Path& path) const {
    return asObject(member(in_, path), path);
}

const InJson& FieldReader::listAt(const Path& path, std::optional<std::size_t> count,
                                  std::string_view noun) const {
    const auto& value = member(in_, path);
    if (!value.is_array()) {
        refuse(path, "must be a list, not " + shown(value));
    }
    // Once this has passed, callers may index up to count without checking; the library does not
    // check an index into a constant list.
    if (count && value.size() != *count) {
        refuse(path, "must list " + std::to_string(*count) + " " + std::string(noun) + ", not " +
                         std::to_string(value.size()));
    }
    return value;
}

void FieldReader::text(std::string_view key, std::string& value) const {
    const auto path = path_ / key;
    value = asText(member(in_, path), path);
}

void FieldReader::number(std::string_view key, std::int16_t& value, int lowest, int highest) const {
    const auto path = path_ / key;
    const auto& number = wholeNumber(member(in_, path), path);
    const auto wide = signedValue(number);
    // Compared at 64 bits, before narrowing: 65537 cast straight to 16 bits would pass as 1. The
    // bounds must themselves fit 16 bits for the cast below to keep the value.
    if (wide < lowest || wide > highest) {
        refuse(path, "must be from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not " +
                         shown(number));
    }
    value = static_cast<std::int16_t>(wide);
}

void FieldReader::index(std::string_view key, int& value) const {
    const auto path = path_ / key;
    const auto& number = wholeNumber(member(in_, path), path);
    const auto wide = signedValue(number);
    // Clamped, not refused: 5000000000 becomes 2147483647. Within options, tickKnown then looks
    // the index up and refuses it there if no control has it.
    value = static_cast<int>(
        std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FieldReader::flag(std::string_view key, bool& value) const {
    const auto path = path_ / key;
    const auto& flag = member(in_, path);
    // Only JSON's true and false pass; 0, 1 and null are refused.
    if (!flag.is_boolean()) {
        refuse(path, "must be true or false, not " + shown(flag));
    }
    value = flag.get<bool>();
}

void FieldReader::optionalFlag(std::string_view key, bool& value) const {
    // Only a missing key is excused. One that is there with a wrong type, null included, is
    // refused as in flag.
    if (in_.contains(key)) {
        flag(key, value);
    }
}

void FieldReader::optionalNumber(std::string_view key, std::int16_t& value, int lowest, int highest) const {
    if (in_.contains(key)) {
        number(key, value, lowest, highest);
    }
}

void FieldReader::lines(std::string_view key, std::vector<std::string>& lines) const {
    const auto path = path_ / key;
    const auto& list = listAt(path);
    // Old lines go before the new ones are checked, so a refusal partway leaves the list partly
    // filled; the object being read into must be dropped then.
    lines.clear();
    lines.reserve(list.size());
    for (std::size_t k = 0; k < list.size(); ++k) {
        lines.push_back(asText(list[k], path[static_cast<int>(k)]));
    }
}

void FieldReader::pair(std::string_view key, std::string& first, std::string& second) const {
    const auto path = path_ / key;
    // The key doubles as the noun of the message, and the count of 2 makes both reads below valid.
    const auto& list = listAt(path, 2, key);
    first = asText(list[0], path[0]);
    second = asText(list[1], path[1]);
}

// Runs after the entry's fields have been read into tick. The entry is passed along only for the
// message, since tick.index may already be clamped.
void FieldReader::tickKnown(OptionTicks& ticks, const OptionTicks::Tick& tick, const InJson& entry,
                            const Path& path) {
    const auto* known = findOptionControl({tick.name, tick.index});
    if (known == nullptr) {
        // The index as the file writes it, which may lie beyond what an int holds.
        const auto& index = member(entry, path / "index");
        // An index of -1 marks an option named without one, so the message leaves it out.
        const auto control =
            tick.index == -1 ? "\"" + tick.name + "\"" : "\"" + tick.name + "\" with index " + shown(index);
        refuse(path, "names the option " + control + ", which this program does not have");
    }
    // The caption is the program's own; the file's is there for a person reading it.
    ticks.tick(known->control(), std::string(known->caption));
}

}  // namespace chargen::files
