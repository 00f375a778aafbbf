#include "ui/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace chargen::ui {

namespace {

// A caption beside an indicator: on one line when it fits, else wrapped when the lines fit the height;
// a caption that fits neither way keeps to one line and is cut at the right, which reads better than two
// halved lines.
int besideIndicatorFlags(const QFontMetrics& metrics, const QRect& room, const QString& caption) {
    const int oneLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (metrics.horizontalAdvance(caption) <= room.width()) {
        return oneLine;
    }
    const int wrapped = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 0), wrapped, caption);
    // Each line's box overhangs its glyphs by a pixel; two lines in a box two lines high lose nothing.
    constexpr int kOverhang = 2;
    return needed.height() <= room.height() + kOverhang ? wrapped : oneLine;
}

// The style draws the indicator and the focus frame with an empty caption; the caption is drawn here.
template <typename Button>
void paintBesideIndicator(Button& button, QStyle::ControlElement element, QStyle::SubElement contents) {
    QStylePainter painter(&button);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    option.iconSize = button.iconSize();
    painter.drawControl(element, option);
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    painter.setPen(option.palette.color(QPalette::WindowText));
    painter.drawText(room, besideIndicatorFlags(button.fontMetrics(), room, button.text()), button.text());
}

}  // namespace

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; the caption is drawn here, where it may wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    paintBesideIndicator(*this, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

void WrappingRadioButton::paintEvent(QPaintEvent* /*event*/) {
    paintBesideIndicator(*this, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

}  // namespace chargen::ui
