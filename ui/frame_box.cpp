/*
 * Paints the group box by hand: two offset outlines first, then the caption over a cleared stretch
 * of their top line.
 */
#include "ui/frame_box.h"

#include <QPainter>

namespace chargen::ui {

namespace {

constexpr int kCaptionIndent = 6;  // pixels from the frame's left edge to its caption
constexpr int kCaptionPadding = 2;

}  // namespace

void FrameBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    // Two pixels less, because a one-pixel outline covers one more than its size and the light
    // copy sits one further: a width of 100 gives columns 0 to 98 and 1 to 99.
    const QRect border = rect().adjusted(0, lineY, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(border);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.translated(1, 1));

    if (!title().isEmpty()) {
        const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                            metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
}

}  // namespace chargen::ui
