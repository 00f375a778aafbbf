#pragma once

// The two ends of the character file's field table (files/character_fields.h): FieldWriter puts each
// member of the character into the file's JSON, FieldReader takes each one out of it, checked. Both
// answer the same calls (text, number, index, flag, lines, pair, note, object, slots, options), so one
// list of keys serves writing and reading, and a field added to it is written and read alike.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/character_state.h"
#include "core/option_ticks.h"

namespace chargen::files {

// Where a value sits in the file, as the messages name it: identity.name, actions[3].card.lines[0]. A path
// is a chain of values on the stack, each pointing to its parent, so naming a place costs nothing until a
// message needs it.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;  // empty for an element of a list
    int index = -1;

    Path operator/(std::string_view child) const { return {this, child, -1}; }
    Path operator[](int element) const { return {this, {}, element}; }

    std::string text() const;
};

inline constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
inline constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

using OutJson = nlohmann::ordered_json;
// A value read from a file. A binary value is a number beyond what a double holds, as the file writes
// it (files/json_text.h).
using InJson = nlohmann::json;

// What is wrong with a file's text; thrown by the reader's checks and caught once, where the text is read.
struct Problem {
    std::string message;
};

[[noreturn]] void refuse(std::string message);
// "PATH WHAT": actions[3].level must be a whole number, not "7".
[[noreturn]] void refuse(const Path& path, const std::string& what);

// A value as a message quotes it: a text or number as written (a long text cut short), a list or an
// object by its kind.
std::string shown(const InJson& value);

// Whether the value is a number written without a fraction or an exponent, of any size.
bool isWholeNumber(const InJson& value);

// A whole number as a signed 64-bit value; one beyond that as the nearer of the two ends.
std::int64_t signedValue(const InJson& value);

// The member of object that path names by its last key; refused when it is missing.
const InJson& member(const InJson& object, const Path& path);

class FieldWriter {
  public:
    FieldWriter(OutJson& out, const Path& path) : out_(out), path_(path) {}

    // Throws std::invalid_argument, naming the path, for a text that is not valid UTF-8.
    void text(std::string_view key, const std::string& value);
    void number(std::string_view key, std::int16_t value, int /*lowest*/ = kInt16Min,
                int /*highest*/ = kInt16Max) {
        out_[key] = value;
    }
    void index(std::string_view key, int value) { out_[key] = value; }
    void flag(std::string_view key, bool value) { out_[key] = value; }
    void optionalFlag(std::string_view key, bool value) { flag(key, value); }
    void optionalNumber(std::string_view key, std::int16_t value, int lowest, int highest) {
        number(key, value, lowest, highest);
    }
    void lines(std::string_view key, const std::vector<std::string>& lines);
    void pair(std::string_view key, const std::string& first, const std::string& second);
    // Written for a person reading the file; the reader passes it over.
    void note(std::string_view key, const std::string& value) { text(key, value); }

    template <typename Fields>
    void object(std::string_view key, Fields fields) {
        const auto path = path_ / key;
        FieldWriter inner(out_[key], path);
        fields(inner);
    }

    template <typename Slot, int Count, typename Fields>
    void slots(std::string_view key, std::string_view /*noun*/, const SlotArray<Slot, Count>& slots,
               Fields fields) {
        const auto path = path_ / key;
        auto& list = out_[key] = OutJson::array();
        for (int slot = 1; slot <= Count; ++slot) {
            const auto at = path[slot - 1];
            OutJson entry;
            FieldWriter inner(entry, at);
            fields(inner, slots(slot));
            list.push_back(std::move(entry));
        }
    }

    template <typename Fields>
    void options(std::string_view key, const OptionTicks& ticks, Fields fields) {
        const auto path = path_ / key;
        auto& list = out_[key] = OutJson::array();
        int k = 0;
        for (const auto& tick : ticks) {
            const auto at = path[k++];
            OutJson entry;
            FieldWriter inner(entry, at);
            fields(inner, tick);
            list.push_back(std::move(entry));
        }
    }

  private:
    OutJson& out_;
    const Path& path_;
};

class FieldReader {
  public:
    // object must be a JSON object.
    FieldReader(const InJson& object, const Path& path) : in_(object), path_(path) {}

    void text(std::string_view key, std::string& value) const;
    // A 16-bit number from lowest to highest.
    void number(std::string_view key, std::int16_t& value, int lowest = kInt16Min,
                int highest = kInt16Max) const;
    // Any whole number; one beyond an int is kept as the nearest int, which no control's index is.
    void index(std::string_view key, int& value) const;
    void flag(std::string_view key, bool& value) const;
    // A key files of this version may lack, written before it was kept: value is left as it is then.
    void optionalFlag(std::string_view key, bool& value) const;
    // The same for a number from lowest to highest.
    void optionalNumber(std::string_view key, std::int16_t& value, int lowest, int highest) const;
    void lines(std::string_view key, std::vector<std::string>& lines) const;
    // A list of exactly two texts ("must list 2 advantages", by the key).
    void pair(std::string_view key, std::string& first, std::string& second) const;
    void note(std::string_view /*key*/, const std::string& /*value*/) const {}

    template <typename Fields>
    void object(std::string_view key, Fields fields) const {
        const auto path = path_ / key;
        FieldReader inner(objectAt(path), path);
        fields(inner);
    }

    template <typename Slot, int Count, typename Fields>
    void slots(std::string_view key, std::string_view noun, SlotArray<Slot, Count>& slots,
               Fields fields) const {
        const auto path = path_ / key;
        const auto& list = listAt(path, Count, noun);
        for (int slot = 1; slot <= Count; ++slot) {
            const auto at = path[slot - 1];
            FieldReader inner(asObject(list[static_cast<std::size_t>(slot - 1)], at), at);
            fields(inner, slots(slot));
        }
    }

    // Every entry must name an option control of core/option_controls.h; its caption is the table's.
    template <typename Fields>
    void options(std::string_view key, OptionTicks& ticks, Fields fields) const {
        const auto path = path_ / key;
        const auto& list = listAt(path);
        for (std::size_t k = 0; k < list.size(); ++k) {
            const auto at = path[static_cast<int>(k)];
            const auto& entry = asObject(list[k], at);
            OptionTicks::Tick tick;
            FieldReader inner(entry, at);
            fields(inner, tick);
            tickKnown(ticks, tick, entry, at);
        }
    }

  private:
    static const InJson& asObject(const InJson& value, const Path& path);
    const InJson& objectAt(const Path& path) const;
    // A list; with count, of exactly that many things (named by noun in the message).
    const InJson& listAt(const Path& path, std::optional<std::size_t> count = std::nullopt,
                         std::string_view noun = {}) const;
    static void tickKnown(OptionTicks& ticks, const OptionTicks::Tick& tick, const InJson& entry,
                          const Path& path);

    const InJson& in_;
    const Path& path_;
};

}  // namespace chargen::files
