// How labels break their captions into lines, and that a label gives back exactly what it was given.

#include <gtest/gtest.h>

#include <ostream>

#include "ui/caption_label.h"

// Readable failures: gtest finds this through the argument's namespace, which for QString is the global one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace chargen::ui {
namespace {

struct WrapCase {
    const char* caption;
    int width;  // in characters: every character is one unit wide here
    QStringList lines;
};

TEST(WrapCaption, BreaksAtSpacesAndLetRunsOfSpacesTakeRoom) {
    const WrapCase cases[] = {
        {"", 10, {}},
        {"fits", 10, {"fits"}},
        {"abc def", 5, {"abc ", "def"}},
        // The space at a break is dropped; the rest of the run wraps on like a word.
        {"ab   cd", 4, {"ab  ", "cd"}},
        {"ab          c", 4, {"ab  ", "    ", "  c"}},
        {"toolongword x", 4, {"toolongword", "x"}},
        {"a\r\nb", 10, {"a", "b"}},
        {"a\r\n\r\nb", 10, {"a", "", "b"}},
        {"a\nb\rc", 10, {"a", "b", "c"}},
        {"last\r\n", 10, {"last"}},
        {"one two three\r\nfour", 7, {"one two", "three", "four"}},
    };
    const auto oneEach = [](const QString& s) { return static_cast<qreal>(s.size()); };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapCaption(QString::fromLatin1(c.caption), c.width, oneEach), c.lines) << c.caption;
    }
}

TEST(CaptionLabel, GivesBackTheCaptionExactlyAndDrawsItsLineBreaks) {
    CaptionLabel label;
    label.resize(400, 100);
    const QString caption = QStringLiteral("Acrobatics       5\r\n3 white sones\r\n\r\nAgility ");
    label.setText(caption);
    EXPECT_EQ(label.text(), caption);
    EXPECT_EQ(label.lines(), (QStringList{"Acrobatics       5", "3 white sones", "", "Agility "}));
    EXPECT_EQ(label.heightForWidth(400), 4 * label.fontMetrics().lineSpacing());
}

}  // namespace
}  // namespace chargen::ui
