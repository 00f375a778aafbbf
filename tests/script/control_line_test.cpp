// The dump's control lines are written straight into text; they must be the very bytes the JSON library
// writes for the same line built as a value, for every kind, every ASCII character and text that is not
// plain ASCII or not UTF-8 at all.
#include "tools/character-script/control_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chargen::script {
namespace {

std::string everyAsciiCharacter() {
    std::string text;
    for (int c = 0; c < 0x80; ++c) {
        text += static_cast<char>(c);
    }
    return text;
}

struct Texts {
    const char* what;
    std::string text;
};

std::vector<Texts> texts() {
    return {
        {"empty", ""},
        {"plain", "Accept Action"},
        {"every ASCII character", everyAsciiCharacter()},
        {"quotes and backslashes", R"(say "hi" \ \\ \")"},
        {"UTF-8", "caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80"},
        {"not UTF-8",
         "a\xFF"
         "b\xC3"
         "c\xED\xA0\x80"},
        {"a line break in a caption", "Compile Cost\r\nof Action"},
    };
}

TEST(ControlLineText, IsTheLineTheJsonLibraryWrites) {
    const std::vector<ControlKind> kinds = {
        ControlKind::Label,        ControlKind::TextBox,       ControlKind::ComboBox, ControlKind::CheckBox,
        ControlKind::OptionButton, ControlKind::CommandButton, ControlKind::Frame,    ControlKind::Image};
    for (const auto kind : kinds) {
        for (const auto& [what, text] : texts()) {
            for (const int value : {0, 1, 2, -7}) {
                ControlReading r;
                r.ref = "actionbox(3)" + text;
                r.kind = kind;
                r.visible = value != 0;
                r.shown = value == 1;
                r.caption = text;
                r.text = "typed " + text;
                r.value = value;
                r.container = "astral(0)" + text;
                r.place = {value * 120, -value, 2415, 285 * value};
                r.list = value == 0 ? std::vector<std::string>{} : std::vector<std::string>{text, "1", ""};
                for (const bool withLayout : {false, true}) {
                    SCOPED_TRACE(std::string(kindName(kind)) + ", " + what + ", value " +
                                 std::to_string(value) + (withLayout ? ", with the layout" : ""));
                    EXPECT_EQ(controlLineText(r, withLayout), writeJson(controlLine(r, withLayout)));
                }
            }
        }
    }
}

}  // namespace
}  // namespace chargen::script
