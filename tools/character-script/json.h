#pragma once

// JSON as the runner reads a scenario's texts and values and writes its output lines. Only what those
// need: strings are UTF-8 (escapes decoded, surrogate pairs joined), integers stay exact, and objects keep
// their members in the order they were added, so every output line has its keys in a fixed order.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace chargen::script {

class Json {
  public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    // Implicit on purpose: an output line is built as line.set("control", ref).set("visible", true).
    Json() = default;                                     // null
    Json(std::nullptr_t) {}                               // NOLINT(google-explicit-constructor)
    Json(bool b) : value_(b) {}                           // NOLINT(google-explicit-constructor)
    Json(int n) : value_(std::int64_t{n}) {}              // NOLINT(google-explicit-constructor)
    Json(std::int64_t n) : value_(n) {}                   // NOLINT(google-explicit-constructor)
    Json(double d) : value_(d) {}                         // NOLINT(google-explicit-constructor)
    Json(const char* s) : value_(std::string(s)) {}       // NOLINT(google-explicit-constructor)
    Json(std::string s) : value_(std::move(s)) {}         // NOLINT(google-explicit-constructor)
    Json(std::string_view s) : value_(std::string(s)) {}  // NOLINT(google-explicit-constructor)
    Json(Array a) : value_(std::move(a)) {}               // NOLINT(google-explicit-constructor)
    Json(Object o) : value_(std::move(o)) {}              // NOLINT(google-explicit-constructor)

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // The accessors throw std::bad_variant_access on the wrong type.
    bool asBool() const { return std::get<bool>(value_); }
    std::int64_t asInteger() const { return std::get<std::int64_t>(value_); }
    double asDouble() const;  // any number
    const std::string& asString() const { return std::get<std::string>(value_); }
    const Array& asArray() const { return std::get<Array>(value_); }
    const Object& asObject() const { return std::get<Object>(value_); }

    // Appends a member; a null value becomes an empty object first.
    Json& set(std::string key, Json value);
    // The member of an object, nullptr when there is none or this is no object.
    const Json* find(std::string_view key) const;

    // Numbers are equal when their values are (1 == 1.0); objects when they hold the same members in any
    // order.
    friend bool operator==(const Json& a, const Json& b);

  private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};

class JsonError : public std::runtime_error {
  public:
    JsonError(const std::string& reason, std::size_t offset)
        : std::runtime_error(reason + " at offset " + std::to_string(offset)),
          reason_(reason),
          offset_(offset) {}
    // What is wrong, without where.
    const std::string& reason() const { return reason_; }
    // Where in the text the problem lies, counted in bytes from 0.
    std::size_t offset() const { return offset_; }

  private:
    std::string reason_;
    std::size_t offset_;
};

// The one value that the whole text holds, blanks around it allowed. Throws JsonError.
Json parseJson(std::string_view text);
// One value that starts at pos (blanks before it skipped); pos is left just after it. Throws JsonError.
Json parseJsonValue(std::string_view text, std::size_t& pos);

// Without blanks: {"message":"x","title":"y"}. Integers without a decimal point.
std::string writeJson(const Json& value);

}  // namespace chargen::script
