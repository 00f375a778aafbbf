#include "tools/character-script/json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace chargen::script {

namespace {

// Nesting beyond this is refused rather than followed; no scenario needs more than two.
constexpr std::size_t kMaxDepth = 200;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// How far nlohmann's reader has got in the text.
struct Progress {
    std::size_t taken = 0;       // the bytes it has taken
    bool lookedPastEnd = false;  // whether it asked for one after the last
};

// The text handed to nlohmann's reader a byte at a time, counting. The reader takes no byte beyond the
// token it is reading, but for a number: to see the number end it takes the byte after it (and keeps it
// for the next token), unless it finds the end of the text there.
class CountingReader {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingReader(const char* at, Progress* progress) : at_(at), progress_(progress) {}

    reference operator*() const { return *at_; }
    CountingReader& operator++() {
        ++at_;
        ++progress_->taken;
        return *this;
    }
    CountingReader operator++(int) {
        CountingReader before = *this;
        ++*this;
        return before;
    }
    // The reader asks whether it is at the end before it takes each byte.
    bool operator==(const CountingReader& other) const {
        if (at_ == other.at_) {
            progress_->lookedPastEnd = true;
        }
        return at_ == other.at_;
    }

  private:
    const char* at_;
    Progress* progress_;
};

// A whole number that 64 bits hold, whatever way it was written.
bool isWhole(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    return std::trunc(d) == d && d >= -kLimit && d < kLimit;
}

// The whole UTF-8 character at text[at] for a message, or the one byte when it starts none.
std::string characterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (at + length > text.size()) {
        length = 1;
    }
    const auto continuations = text.substr(at + 1, length - 1);
    if (std::ranges::any_of(continuations,
                            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })) {
        length = 1;
    }
    return std::string(text.substr(at, length));
}

// How nlohmann says a thing in its error messages, and how this program says it.
struct Wording {
    std::string_view theirs;
    std::string_view ours;
};

// What its lexer found wrong in a token.
constexpr Wording kLexerSays[] = {
    {"missing closing quote", "the string is not closed"},
    {"'\\u' must be followed by 4 hex digits", "\\u needs four hex digits"},
    {"U+D800..U+DBFF must be followed by", "a high surrogate without a low one"},
    {"U+DC00..U+DFFF must follow", "a low surrogate without a high one"},
    {"must be escaped", "a control character in a string must be escaped"},
    {"ill-formed UTF-8 byte", "the string is not valid UTF-8"},
    {"expected digit after '-'", "a number needs digits"},
    {"expected digit after '.'", "a fraction needs digits"},
    {"after exponent", "an exponent needs digits"},
};

// What its parser was reading when it came to a token that does not belong there.
constexpr Wording kParserWasReading[] = {
    {"array", "expected , or ] in an array"},
    {"object", "expected , or } in an object"},
    {"object key", "expected a member name"},
    {"object separator", "expected : after a member name"},
};

// Builds the value out of the events of nlohmann's parser, holding to the rules of parseJsonValue, and
// keeps track of where each token it was told of ends, so that it can say where the value ends and where
// a token that does not belong starts.
class Builder final : public nlohmann::json_sax<Json> {
  public:
    // The value starts at text[start]; progress counts from there.
    Builder(std::string_view text, std::size_t start, const Progress& progress)
        : text_(text), start_(start), progress_(progress), end_(start) {}

    Json take() { return std::move(result_); }
    // Just after the last token read.
    std::size_t end() const { return end_; }
    const std::optional<JsonError>& failure() const { return failure_; }

    bool null() override { return add(nullptr, tokenRead()); }
    bool boolean(bool b) override { return add(b, tokenRead()); }
    bool number_integer(number_integer_t n) override { return add(n, numberRead()); }
    bool number_unsigned(number_unsigned_t n) override {
        // Past what int64_t holds: the nearest double, as for an integer too long for 64 bits.
        if (!std::in_range<std::int64_t>(n)) {
            return add(static_cast<double>(n), numberRead());
        }
        return add(static_cast<std::int64_t>(n), numberRead());
    }
    bool number_float(number_float_t d, const string_t& /*spelled*/) override {
        if (isWhole(d)) {
            return add(static_cast<std::int64_t>(d), numberRead());
        }
        return add(d, numberRead());
    }
    bool string(string_t& s) override { return add(std::move(s), tokenRead()); }
    bool binary(binary_t& /*bytes*/) override { return false; }  // JSON text holds none

    bool start_object(std::size_t /*elements*/) override { return open(Json::object()); }
    bool start_array(std::size_t /*elements*/) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        const std::size_t at = tokenStart(true);
        if (stack_.back()->contains(name)) {
            return fail("member \"" + name + "\" given twice", at);
        }
        key_ = std::move(name);
        end_ = tokenRead();
        last_ = Last::Key;
        return true;
    }

    // position: how many bytes the reader had taken, from 1, the end of the text counting as one more.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const Json::exception& error) override {
        const std::size_t at = std::min(start_ + position - 1, text_.size());
        if (error.id == 406) {  // a number beyond what a double holds
            return fail("the number is out of range", tokenStart(true));
        }
        // "... syntax error while parsing CONTEXT - DETAIL"
        const std::string_view what = error.what();
        constexpr std::string_view kWhile = "while parsing ";
        const auto contextAt = what.find(kWhile);
        const auto dash = what.find(" - ", contextAt);
        if (contextAt == std::string_view::npos || dash == std::string_view::npos) {
            return fail(std::string(what), at);
        }
        const auto context = what.substr(contextAt + kWhile.size(), dash - contextAt - kWhile.size());
        const auto detail = what.substr(dash + 3);
        // Where a value or a member name may come, the parser has taken the separator before it.
        const bool valueExpected = context == "value";
        const bool nameExpected = context == "object key";
        const std::size_t token = tokenStart(valueExpected || nameExpected);
        // A token that reads well enough but does not belong where it stands: ] for a value, "b" for a
        // comma.
        const bool misplaced = detail.starts_with("unexpected ");
        // A member name is read as a string, so what is wrong in the string is said.
        const bool badName = nameExpected && !misplaced && token < text_.size() && text_[token] == '"';
        if (!valueExpected && !badName) {
            const auto* words = std::ranges::find(kParserWasReading, context, &Wording::theirs);
            if (words != std::end(kParserWasReading)) {
                return fail(std::string(words->ours), token);
            }
            return fail(std::string(detail), at);
        }
        if (misplaced || detail.starts_with("invalid literal")) {
            if (token >= text_.size()) {
                return fail("a value is missing", text_.size());
            }
            return fail("unexpected character '" + characterAt(text_, token) + "'", token);
        }
        const auto said = detail.substr(0, detail.find("; last read: "));
        if (said.find("forbidden character after backslash") != std::string_view::npos) {
            if (at >= text_.size()) {
                return fail("the string is not closed", at);
            }
            return fail("unknown escape \\" + characterAt(text_, at), at);
        }
        const auto* words = std::ranges::find_if(
            kLexerSays, [said](const Wording& w) { return said.find(w.theirs) != std::string_view::npos; });
        if (words != std::end(kLexerSays)) {
            return fail(std::string(words->ours), troubleAt(words->ours, at));
        }
        return fail(std::string(said), at);
    }

  private:
    // What the last event was, which tells which separator the parser took after it before the token it
    // stopped at.
    enum class Last { Nothing, Opened, Key, Value };

    // Just after the token the reader has read.
    std::size_t tokenRead() const { return start_ + progress_.taken; }
    // Just after the number the reader has read: it took one byte more unless it came to the end.
    std::size_t numberRead() const { return tokenRead() - (progress_.lookedPastEnd ? 0 : 1); }

    // Where the token after the last one read starts: past blanks and, when separated is true and the
    // parser has taken one, past the : after a member name or the , after an item.
    std::size_t tokenStart(bool separated) const {
        std::size_t at = end_;
        const auto skipBlanks = [&] {
            while (at < text_.size() && isBlank(text_[at])) {
                ++at;
            }
        };
        skipBlanks();
        if (separated && (last_ == Last::Key || last_ == Last::Value) && at < text_.size() &&
            (text_[at] == ':' || text_[at] == ',')) {
            ++at;
            skipBlanks();
        }
        return at;
    }

    // nlohmann stops at the byte where a string goes wrong; this program points at the digits of a \u
    // escape that has too few, just past the surrogate escape that lacks its other half, and at the first
    // byte of a UTF-8 sequence that breaks off.
    std::size_t troubleAt(std::string_view reason, std::size_t at) const {
        if (reason == "\\u needs four hex digits") {
            return hexDigitsStart(at);
        }
        if (reason == "a high surrogate without a low one") {
            return missingLowSurrogate(at);
        }
        if (reason == "a low surrogate without a high one") {
            return at + 1;  // stopped on its last digit
        }
        if (reason == "the string is not valid UTF-8") {
            return brokenSequenceStart(at);
        }
        return at;
    }

    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    // The first of the hex digits that end just before at.
    std::size_t hexDigitsStart(std::size_t at) const {
        while (at > 0 && std::isxdigit(byte(at - 1)) != 0) {
            --at;
        }
        return at;
    }

    std::size_t missingLowSurrogate(std::size_t at) const {
        if (at > 0 && text_[at - 1] == '\\') {
            return at - 1;  // \ud800\n: a backslash, but no \u after it
        }
        if (at >= 5 && text_[at - 5] == '\\' && text_[at - 4] == 'u') {
            return at + 1;  // \ud800\u0041: stopped on the last digit of an escape that is no low surrogate
        }
        return at;
    }

    // The lead byte of a UTF-8 sequence that breaks off at `at`; at itself when no sequence does.
    std::size_t brokenSequenceStart(std::size_t at) const {
        std::size_t lead = at;
        while (lead > 0 && at - lead < 3 && (byte(lead - 1) & 0xC0) == 0x80) {
            --lead;
        }
        if (lead == 0) {
            return at;
        }
        const unsigned char first = byte(lead - 1);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 1;
        return length > at - lead + 1 ? lead - 1 : at;
    }

    bool fail(const std::string& reason, std::size_t at) {
        failure_.emplace(reason, at);
        return false;
    }

    // Puts a value where the parser is: the whole result, the next item of an array or the member whose
    // name came last.
    Json* place(Json value) {
        if (stack_.empty()) {
            result_ = std::move(value);
            return &result_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &parent.emplace(std::move(key_), std::move(value)).first.value();
    }

    bool add(Json value, std::size_t end) {
        place(std::move(value));
        end_ = end;
        last_ = Last::Value;
        return true;
    }

    bool open(Json empty) {
        const std::size_t at = tokenStart(true);
        if (stack_.size() >= kMaxDepth) {
            return fail("values nested too deeply", at);
        }
        stack_.push_back(place(std::move(empty)));
        end_ = tokenRead();
        last_ = Last::Opened;
        return true;
    }

    bool close() {
        stack_.pop_back();
        end_ = tokenRead();
        last_ = Last::Value;
        return true;
    }

    std::string_view text_;
    std::size_t start_;
    const Progress& progress_;
    std::size_t end_;
    Last last_ = Last::Nothing;
    Json result_;
    std::vector<Json*> stack_;  // the arrays and objects being filled, innermost last
    std::string key_;
    std::optional<JsonError> failure_;
};

}  // namespace

Json parseJsonValue(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    if (start >= text.size()) {
        throw JsonError("a value is missing", start);
    }
    // nlohmann's reader skips a byte-order mark at the start of its input; inside a line it is no value.
    if (text[start] == '\xEF') {
        throw JsonError("unexpected character '" + characterAt(text, start) + "'", start);
    }
    Progress progress;
    Builder builder(text, start, progress);
    const CountingReader first(text.data() + start, &progress);
    const CountingReader last(text.data() + text.size(), &progress);
    // Not strict: the value may be followed by anything, which the caller reads on from pos.
    if (!Json::sax_parse(first, last, &builder, Json::input_format_t::json, false)) {
        if (builder.failure()) {
            throw *builder.failure();
        }
        throw JsonError("not a JSON value", start);
    }
    pos = builder.end();
    return builder.take();
}

Json parseJson(std::string_view text) {
    std::size_t pos = 0;
    Json result = parseJsonValue(text, pos);
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    if (pos != text.size()) {
        throw JsonError("unexpected text after the value", pos);
    }
    return result;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool sameNumber(const Json& a, const Json& b) {
    if (a.is_number_float() || b.is_number_float()) {
        return a.get<double>() == b.get<double>();
    }
    if (a.is_number_unsigned() != b.is_number_unsigned()) {
        const Json& other = a.is_number_unsigned() ? b : a;
        const Json& unsignedOne = a.is_number_unsigned() ? a : b;
        return std::cmp_equal(unsignedOne.get<std::uint64_t>(), other.get<std::int64_t>());
    }
    return a == b;
}

// Two objects of the same type: the same names, each with the same value.
bool sameMembers(const Json& a, const Json& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [key, member] : a.items()) {
        const auto other = b.find(key);
        if (other == b.end() || !sameJson(member, *other)) {
            return false;
        }
    }
    return true;
}

bool sameItems(const Json& a, const Json& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameJson);
}

}  // namespace

bool sameJson(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        return sameNumber(a, b);
    }
    if (a.type() != b.type()) {
        return false;
    }
    if (a.is_object()) {
        return sameMembers(a, b);
    }
    if (a.is_array()) {
        return sameItems(a, b);
    }
    return a == b;
}

}  // namespace chargen::script
