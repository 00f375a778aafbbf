// How labels break their captions into lines, and that a label gives back exactly what it was given.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QStyleOptionButton>
#include <cmath>
#include <ostream>

#include "ui/caption_label.h"
#include "ui/fonts.h"
#include "ui/wrapping_button.h"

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

// The columns a widget's caption inks, black text on the light window colour, drawn as it shows: in the
// widget's own pixels, whatever the scale the picture is drawn at.
struct Ink {
    int left = -1;
    int right = -1;  // the last inked column
};

Ink inkOf(QWidget& widget, const QRect& within) {
    const QImage image = widget.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const auto device = [scale](int logical) { return static_cast<int>(std::floor(logical * scale)); };
    Ink ink;
    for (int x = device(within.left()); x < device(within.right() + 1); ++x) {
        for (int y = device(within.top()); y < device(within.bottom() + 1); ++y) {
            if (qGray(image.pixel(x, y)) < 160) {
                const int column = static_cast<int>(std::floor(x / scale));
                ink.left = ink.left < 0 ? column : ink.left;
                ink.right = column;
                break;
            }
        }
    }
    return ink;
}

FontSpec captionFont() {
    return {"Arial", 8.0, false};
}

// A caption a few pixels too wide for its label is drawn narrower, squeezed sideways; a line aligned right
// ends at the right of the label's room, however short it is.
TEST(CaptionLabel, ANarrowedCaptionIsDrawnSqueezedWithinItsRoomAndAlignedAsAsked) {
    const QFont& font = fontFor(captionFont());
    const QString first = QStringLiteral("Total Cost of character =");
    const qreal fullWidth = QFontMetricsF(font).horizontalAdvance(first);
    CaptionLabel label;
    label.setFont(font);
    label.setAlignment(Qt::AlignRight);
    label.resize(static_cast<int>(fullWidth) - 3, 2 * QFontMetrics(font).lineSpacing());
    label.setText(first + QStringLiteral("\r\n1"));
    ASSERT_EQ(label.lines(), (QStringList{first, "1"}));
    ASSERT_LT(label.drawnFont().stretch(), 100);
    ASSERT_FALSE(label.isCut());

    const int lineHeight = QFontMetrics(font).lineSpacing();
    const Ink top = inkOf(label, QRect(0, 0, label.width(), lineHeight));
    const Ink bottom = inkOf(label, QRect(0, lineHeight, label.width(), lineHeight));
    ASSERT_GE(top.left, 0);
    ASSERT_GE(bottom.left, 0);
    // Within the room, and as much narrower as the rendering is.
    EXPECT_LT(top.right, label.room());
    EXPECT_LE(top.right - top.left + 1, std::ceil(fullWidth * label.drawnFont().stretch() / 100.0));
    // The short line is placed by the narrowed width too: its "1" ends where the long line ends.
    EXPECT_NEAR(bottom.right, top.right, 1) << "room " << label.room();
}

// A push button's caption too wide for it is squeezed about the button's middle, not toward its left.
TEST(WrappingButton, ANarrowedCaptionStaysInTheMiddleOfItsRoom) {
    const QFont& font = fontFor(captionFont());
    const QString caption = QStringLiteral("Compile cost of a modifier");
    WrappingButton button(caption);
    button.setFont(font);
    const int roomNeeded = static_cast<int>(QFontMetricsF(font).horizontalAdvance(caption));
    button.resize(roomNeeded, QFontMetrics(font).lineSpacing() + 8);
    const CaptionFit fit = button.captionFit();
    ASSERT_LT(fit.font.stretch(), 100);
    ASSERT_FALSE(fit.cut);
    // The bevel's edges are left out: only the room the caption is drawn in.
    const Ink ink = inkOf(button, fit.room.adjusted(1, 1, -1, -1));
    ASSERT_GE(ink.left, 0);
    const int before = ink.left - fit.room.left();
    const int after = fit.room.right() - ink.right;
    EXPECT_NEAR(before, after, 2) << "room " << fit.room.left() << ".." << fit.room.right();
}

}  // namespace
}  // namespace chargen::ui
