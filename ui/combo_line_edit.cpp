#include "ui/combo_line_edit.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

namespace chargen::ui {

ComboLineEdit::ComboLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &ComboLineEdit::refreshToolTip);
}

bool ComboLineEdit::isCut() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // A line edit keeps two pixels clear on either side of its text.
    constexpr int kInnerMargin = 2;
    return fontMetrics().horizontalAdvance(text()) > contents.width() - 2 * kInnerMargin;
}

void ComboLineEdit::refreshToolTip() {
    const QString tip = isCut() ? text() : QString();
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
