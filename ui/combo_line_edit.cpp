#include "ui/combo_line_edit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace chargen::ui {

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
