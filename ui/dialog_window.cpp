#include "ui/dialog_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "ui/form_view.h"
#include "ui/text.h"

namespace chargen::ui {

DialogWindow::DialogWindow(std::unique_ptr<FormModel> model)
    // Customized with no hint at all: a border and nothing else, no title bar and so no buttons on it,
    // also under window managers that would otherwise give a tool window its own set.
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(std::move(model)) {
    setWindowTitle(toQString(model_->window().caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window would not keep the program running; this one does, so the program outlives its main
    // window while the box is still up.
    setAttribute(Qt::WA_QuitOnClose);
    view_ = new FormView(*model_, this);
    setFixedSize(view_->sizeHint());
    view_->setGeometry(rect());

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

DialogWindow::~DialogWindow() {
    // The view speaks to the model as it goes, so it goes first.
    delete view_;
}

void DialogWindow::showEvent(QShowEvent* event) {
    // Only now is the frame around the window known, and the whole of it is centred.
    if (!event->spontaneous()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
    // The box takes the keys from the moment it shows: window managers do not activate a window of its
    // kind by themselves, and a key meant to close it would otherwise reach the main window behind it.
    if (!event->spontaneous()) {
        raise();
        activateWindow();
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        model_->userKeyPress();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace chargen::ui
