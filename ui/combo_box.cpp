#include "ui/combo_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "ui/combo_line_edit.h"

namespace chargen::ui {

namespace {

// A combo box makes a completer over its items for an edit line that comes without one, which costs more
// than the rest of the box. These boxes complete nothing: their lines come with this one, the same for
// every box, and it is taken away again as soon as the box has the line.
QCompleter* standIn() {
    static QPointer<QCompleter> shared;
    if (shared.isNull()) {
        shared = new QCompleter(QCoreApplication::instance());
    }
    return shared;
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    auto* line = new ComboLineEdit(this);
    line->setCompleter(standIn());
    setLineEdit(line);
    line->setCompleter(nullptr);
    // Not Qt's WheelFocus: a wheel turned over the window to scroll it would take the focus and the pick.
    setFocusPolicy(Qt::StrongFocus);
    // A pick writes the item into the line, which then shows its end; the start names it. Typing marks
    // the line modified, and its cursor stays where the user put it.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!lineEdit()->isModified()) {
            showStartOfText();
        }
    });
}

void ComboBox::showText(const QString& text) {
    const QSignalBlocker blockCombo(this);
    const QSignalBlocker blockEdit(lineEdit());
    setEditText(text);
    followText();
    showStartOfText();
}

void ComboBox::followText() {
    QLineEdit* line = lineEdit();
    const QString text = line->text();
    const int named = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (named == currentIndex()) {
        return;
    }
    const QSignalBlocker blockCombo(this);
    const QSignalBlocker blockEdit(line);
    const int cursor = line->cursorPosition();
    const bool modified = line->isModified();
    // Qt writes the new item's text into the line, an empty one for none.
    setCurrentIndex(named);
    if (line->text() != text) {
        line->setText(text);
        line->setCursorPosition(cursor);
        line->setModified(modified);
    }
}

// Ignored, the wheel goes on to the scroll area around the window.
void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::showStartOfText() {
    lineEdit()->setCursorPosition(0);
    if (auto* line = qobject_cast<ComboLineEdit*>(lineEdit())) {
        line->refreshToolTip();
    }
}

void ComboBox::showPopup() {
    QAbstractItemView* list = view();
    int widest = list->sizeHintForColumn(0);
    if (count() > maxVisibleItems()) {
        widest += list->verticalScrollBar()->sizeHint().width();
    }
    list->setMinimumWidth(std::max(widest + 2 * list->frameWidth(), 0));
    QComboBox::showPopup();
}

}  // namespace chargen::ui
