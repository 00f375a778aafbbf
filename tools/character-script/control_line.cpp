/*
 * Turns one control reading into its JSON line, either as a JSON value or directly as text. Both
 * forms go through fillLine, which alone picks the members and their order, so they can't come to
 * hold different members. It asks of a line type only add(key, value): LineWriter appends text as
 * each call comes, JsonLine stores into an object. A member of a new type needs a fitting overload
 * in LineWriter.
 */
#include "tools/character-script/control_line.h"

#include <algorithm>
#include <string_view>

namespace chargen::script {

namespace {

// A JSON string as writeJson writes it. Only plain ASCII is escaped here; any other text goes through
// the JSON library, which also mends bytes that are not UTF-8.
void appendString(std::string& out, std::string_view text) {
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // as ASCII.
    if (!std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out += writeJson(Json(std::string(text)));
        return;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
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
                    out += kHex[static_cast<unsigned char>(c) >> 4];
                    out += kHex[static_cast<unsigned char>(c) & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Builds the object in one string. At least one add must come before take, because the opening
// brace is written with the first member.
class LineWriter {
  public:
    void add(std::string_view key, std::string_view text) {
        open(key);
        appendString(out_, text);
    }
    // A bare string literal as the value would land here, as pointer to bool beats the conversion
    // to string_view; pass text as a string or string_view.
    void add(std::string_view key, bool value) {
        open(key);
        out_ += value ? "true" : "false";
    }
    void add(std::string_view key, int number) {
        open(key);
        out_ += std::to_string(number);
    }
    void add(std::string_view key, const std::vector<std::string>& items) {
        open(key);
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                out_ += ',';
            }
            appendString(out_, items[i]);
        }
        out_ += ']';
    }
    std::string take() {
        out_ += '}';
        return std::move(out_);
    }

  private:
    void open(std::string_view key) {
        // Empty text marks the first member, so no separate flag is kept.
        out_ += out_.empty() ? '{' : ',';
        appendString(out_, key);
        out_ += ':';
    }

    std::string out_;
};

// The same members into a JSON value.
struct JsonLine {
    Json value = Json::object();

    template <typename T>
    void add(std::string_view key, const T& member) {
        value[std::string(key)] = member;
    }
    void add(std::string_view key, std::string_view text) { value[std::string(key)] = std::string(text); }
};

// The members of a control's line, in their order, into either kind of line.
template <typename Line>
void fillLine(Line& line, const ControlReading& r, bool withLayout) {
    line.add("control", r.ref);
    line.add("kind", kindName(r.kind));
    line.add("visible", r.visible);
    line.add("shown", r.shown);
    if (hasCaption(r.kind)) {
        line.add("caption", r.caption);
    }
    if (hasText(r.kind)) {
        line.add("text", r.text);
    }
    // A check box keeps its number and an option button becomes a boolean: a value of 1 prints as
    // 1 or as true.
    if (r.kind == ControlKind::CheckBox) {
        line.add("value", r.value);
    } else if (r.kind == ControlKind::OptionButton) {
        line.add("value", r.value != 0);
    }
    if (withLayout) {
        line.add("container", r.container);
        line.add("left", r.place.left);
        line.add("top", r.place.top);
        line.add("width", r.place.width);
        line.add("height", r.place.height);
        if (r.kind == ControlKind::ComboBox) {
            line.add("list", r.list);
        }
    }
}

}  // namespace

Json controlLine(const ControlReading& reading, bool withLayout) {
    JsonLine line;
    fillLine(line, reading, withLayout);
    // A member isn't moved implicitly on return, so without std::move the value would be copied.
    return std::move(line.value);
}

std::string controlLineText(const ControlReading& reading, bool withLayout) {
    LineWriter line;
    fillLine(line, reading, withLayout);
    return line.take();
}

}  // namespace chargen::script
