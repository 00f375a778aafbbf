#include "ui/combo_line_edit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

namespace chargen::ui {

ComboLineEdit::ComboLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &ComboLineEdit::refreshToolTip);
}

QRect ComboLineEdit::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // A line edit keeps two pixels clear on either side of its text.
    constexpr int kInnerMargin = 2;
    return contents.adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

bool ComboLineEdit::isCut() const {
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

FittedFont ComboLineEdit::hintFont() const {
    const int room = textRoom().width();
    return narrowedToFit(font(), [this, room](const QFont& f) {
        return qRound(NarrowMetrics(f).horizontalAdvance(hint_)) <= room;
    });
}

void ComboLineEdit::setHint(const QString& hint) {
    hint_ = hint;
    refreshToolTip();
    update();
}

void ComboLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || hint_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const QFont font = hintFont().font;
    const QRect room = textRoom();
    painter.setPen(palette().color(QPalette::PlaceholderText));
    drawNarrowed(painter, font, QRectF(room), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                 NarrowMetrics(font).elidedText(hint_, Qt::ElideRight, room.width()));
}

void ComboLineEdit::refreshToolTip() {
    // Measuring the text takes more than the rest of a text change; a hidden line is measured when it shows.
    if (!isVisible()) {
        return;
    }
    QString tip;
    if (!text().isEmpty()) {
        tip = isCut() ? text() : QString();
    } else if (!hint_.isEmpty() && !hintFont().fits) {
        tip = hint_;
    }
    setToolTip(tip);
    // The arrow beside the line belongs to the combo box.
    if (parentWidget() != nullptr) {
        parentWidget()->setToolTip(tip);
    }
}

void ComboLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        refreshToolTip();
    }
}

void ComboLineEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    refreshToolTip();
}

void ComboLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    refreshToolTip();
}

void ComboLineEdit::focusOutEvent(QFocusEvent* event) {
    // Only editingFinished comes out of leaving the line, and it is what would pick.
    const QSignalBlocker blocker(this);
    QLineEdit::focusOutEvent(event);
}

void ComboLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QSignalBlocker blocker(this);
        QLineEdit::keyPressEvent(event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace chargen::ui
