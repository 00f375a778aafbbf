#include "ui/combo_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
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
    showStartOfText();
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
