#include "tools/character-script/json.h"

#include <charconv>
#include <cmath>

namespace chargen::script {

namespace {

// Nesting beyond this is refused rather than followed down the stack; no scenario needs more than two.
constexpr int kMaxDepth = 200;

// The length of the UTF-8 sequence that starts at text[at], or 0 when it is not a valid one.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed to refuse overlong forms,
    unsigned char high = 0xBF;  // surrogates and code points beyond U+10FFFF
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Parser {
  public:
    Parser(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

    std::size_t pos() const { return pos_; }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
    }

    Json value(int depth) {
        skipBlanks();
        if (pos_ >= text_.size()) {
            fail("a value is missing");
        }
        switch (text_[pos_]) {
            case '"':
                return string();
            case '[':
                return array(depth + 1);
            case '{':
                return object(depth + 1);
            case 't':
                return word("true", Json(true));
            case 'f':
                return word("false", Json(false));
            case 'n':
                return word("null", Json());
            default:
                if (text_[pos_] == '-' || isDigit(text_[pos_])) {
                    return number();
                }
                fail("unexpected character '" + std::string(1, text_[pos_]) + "'");
        }
    }

    [[noreturn]] void fail(const std::string& what) const { throw JsonError(what, pos_); }

  private:
    Json word(std::string_view spelled, Json result) {
        if (text_.substr(pos_, spelled.size()) != spelled) {
            fail("unexpected character '" + std::string(1, text_[pos_]) + "'");
        }
        pos_ += spelled.size();
        return result;
    }

    Json number() {
        const std::size_t start = pos_;
        bool integral = true;
        if (text_[pos_] == '-') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            fail("a number needs digits");
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            integral = false;
            ++pos_;
            if (!digits()) {
                fail("a fraction needs digits");
            }
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            integral = false;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
                ++pos_;
            }
            if (!digits()) {
                fail("an exponent needs digits");
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (integral) {
            std::int64_t n = 0;
            const auto [end, error] = std::from_chars(first, last, n);
            if (error == std::errc{} && end == last) {
                return Json(n);
            }
            // Beyond 64 bits: kept as the nearest double, as any JSON reader would.
        }
        double d = 0;
        const auto [end, error] = std::from_chars(first, last, d);
        if (error != std::errc{} || end != last || !std::isfinite(d)) {
            pos_ = start;
            fail("the number is out of range");
        }
        return Json(d);
    }

    bool digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            ++pos_;
        }
        return pos_ > start;
    }

    std::uint32_t hex4() {
        if (pos_ + 4 > text_.size()) {
            fail("\\u needs four hex digits");
        }
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
        if (error != std::errc{} || end != text_.data() + pos_ + 4) {
            fail("\\u needs four hex digits");
        }
        pos_ += 4;
        return code;
    }

    std::uint32_t escapedCodePoint() {
        const std::uint32_t code = hex4();
        if (code >= 0xDC00 && code <= 0xDFFF) {
            fail("a low surrogate without a high one");
        }
        if (code < 0xD800 || code > 0xDBFF) {
            return code;
        }
        if (text_.substr(pos_, 2) != "\\u") {
            fail("a high surrogate without a low one");
        }
        pos_ += 2;
        const std::uint32_t low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) {
            fail("a high surrogate without a low one");
        }
        return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }

    Json string() {
        ++pos_;  // the opening quote
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) {
                fail("the string is not closed");
            }
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return Json(std::move(out));
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character in a string must be escaped");
            }
            if (c != '\\') {
                const std::size_t length = sequenceLength(text_, pos_);
                if (length == 0) {
                    fail("the string is not valid UTF-8");
                }
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            ++pos_;
            if (pos_ >= text_.size()) {
                fail("the string is not closed");
            }
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    appendUtf8(out, escapedCodePoint());
                    break;
                default:
                    --pos_;
                    fail("unknown escape \\" + std::string(1, e));
            }
        }
    }

    Json array(int depth) {
        if (depth > kMaxDepth) {
            fail("values nested too deeply");
        }
        ++pos_;
        Json::Array items;
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return Json(std::move(items));
        }
        while (true) {
            items.push_back(value(depth));
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
            } else if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return Json(std::move(items));
            } else {
                fail("expected , or ] in an array");
            }
        }
    }

    Json object(int depth) {
        if (depth > kMaxDepth) {
            fail("values nested too deeply");
        }
        ++pos_;
        Json result{Json::Object{}};
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return result;
        }
        while (true) {
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                fail("expected a member name");
            }
            const std::size_t nameAt = pos_;
            std::string name = string().asString();
            if (result.find(name) != nullptr) {
                pos_ = nameAt;
                fail("member \"" + name + "\" given twice");
            }
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != ':') {
                fail("expected : after a member name");
            }
            ++pos_;
            result.set(std::move(name), value(depth));
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
            } else if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return result;
            } else {
                fail("expected , or } in an object");
            }
        }
    }

    std::string_view text_;
    std::size_t pos_;
};

void writeString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void write(std::string& out, const Json& value) {
    if (value.isNull()) {
        out += "null";
    } else if (value.isBool()) {
        out += value.asBool() ? "true" : "false";
    } else if (value.isInteger()) {
        out += std::to_string(value.asInteger());
    } else if (value.isNumber()) {
        const double d = value.asDouble();
        if (!std::isfinite(d)) {
            out += "null";  // JSON has no spelling for them
            return;
        }
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, d);
        out.append(buffer, error == std::errc{} ? end : buffer);
    } else if (value.isString()) {
        writeString(out, value.asString());
    } else if (value.isArray()) {
        out += '[';
        bool first = true;
        for (const auto& item : value.asArray()) {
            if (!first) {
                out += ',';
            }
            first = false;
            write(out, item);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.asObject()) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(out, key);
            out += ':';
            write(out, member);
        }
        out += '}';
    }
}

}  // namespace

double Json::asDouble() const {
    if (isInteger()) {
        return static_cast<double>(asInteger());
    }
    return std::get<double>(value_);
}

Json& Json::set(std::string key, Json value) {
    if (isNull()) {
        value_ = Object{};
    }
    std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
    return *this;
}

const Json* Json::find(std::string_view key) const {
    if (!isObject()) {
        return nullptr;
    }
    for (const auto& [name, member] : asObject()) {
        if (name == key) {
            return &member;
        }
    }
    return nullptr;
}

bool operator==(const Json& a, const Json& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isInteger() && b.isInteger()) {
            return a.asInteger() == b.asInteger();
        }
        return a.asDouble() == b.asDouble();
    }
    if (a.isObject() && b.isObject()) {
        if (a.asObject().size() != b.asObject().size()) {
            return false;
        }
        for (const auto& [key, member] : a.asObject()) {
            const Json* other = b.find(key);
            if (other == nullptr || !(*other == member)) {
                return false;
            }
        }
        return true;
    }
    return a.value_ == b.value_;
}

Json parseJsonValue(std::string_view text, std::size_t& pos) {
    Parser parser(text, pos);
    Json result = parser.value(0);
    pos = parser.pos();
    return result;
}

Json parseJson(std::string_view text) {
    Parser parser(text, 0);
    Json result = parser.value(0);
    parser.skipBlanks();
    if (parser.pos() != text.size()) {
        parser.fail("unexpected text after the value");
    }
    return result;
}

std::string writeJson(const Json& value) {
    std::string out;
    write(out, value);
    return out;
}

}  // namespace chargen::script
