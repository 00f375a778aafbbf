#include "ui/qt_platform.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QWindow>
#include <limits>

#include "forms/splash_form.h"
#include "ui/dialog_window.h"

namespace chargen::ui {

namespace {

QString title() {
    return QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
}

}  // namespace

QtPlatform::QtPlatform() : print_([](const QPixmap& image) { return printOnDefaultPrinter(image); }) {}

QtPlatform::~QtPlatform() {
    delete about_.data();
}

DialogWindow* QtPlatform::aboutWindow() const {
    // Closed but not yet deleted counts as gone.
    return about_ && !about_->isHidden() ? about_.data() : nullptr;
}

void QtPlatform::messageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, title(), QString::fromStdString(text), QMessageBox::Ok, main_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    giveKeysBackToMainWindow();
}

std::string QtPlatform::inputBox(const std::string& prompt) {
    QInputDialog dialog(main_);
    dialog.setWindowTitle(title());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QString::fromStdString(prompt));
    // The answer may be as long as any text the program takes, as in the window's own text boxes.
    dialog.findChild<QLineEdit*>()->setMaxLength(std::numeric_limits<int>::max());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveKeysBackToMainWindow();
    if (!accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

void QtPlatform::printMainWindow() {
    if (main_ == nullptr) {
        return;
    }
    // The whole client area, also where the window is too small to show all of it and it scrolls.
    QWidget* client = main_->centralWidget();
    if (const auto* scroller = qobject_cast<QScrollArea*>(client);
        scroller != nullptr && scroller->widget()) {
        client = scroller->widget();
    }
    const QPixmap image = client->grab();
    switch (print_(image)) {
        case PrintResult::Printed:
            emit mainWindowPrinted();
            break;
        case PrintResult::NoPrinter:
            messageBox("No printer is set up, so the window could not be printed.");
            break;
        case PrintResult::NoDefaultPrinter:
            messageBox("No default printer is set, so the window could not be printed.");
            break;
        case PrintResult::Refused:
            messageBox("The printer did not accept the page, so the window was not printed.");
            break;
        case PrintResult::Failed:
            messageBox("The printer could not be started, so the window was not printed.");
            break;
    }
}

void QtPlatform::openAbout() {
    if (aboutWindow() != nullptr) {
        return;
    }
    auto* window = new DialogWindow(makeSplashForm(*this));
    about_ = window;
    emit aboutWindowCreated(window);
    window->show();
}

void QtPlatform::closeAbout() {
    // Called from the box's own handlers: close() only schedules the deletion.
    if (DialogWindow* window = aboutWindow()) {
        window->close();
        giveKeysBackToMainWindow();
    }
}

// Window managers activate the window behind a box that goes away; not every platform does (offscreen
// leaves no window active), and the main window's shortcuts would then reach nothing. The window itself is
// asked, not QWidget::activateWindow(): that does nothing while a hidden popup of the window, such as a
// combo box's list, still holds the focus.
void QtPlatform::giveKeysBackToMainWindow() {
    if (main_ == nullptr || !main_->isVisible() || main_->isActiveWindow()) {
        return;
    }
    if (QWindow* handle = main_->windowHandle()) {
        handle->requestActivate();
    }
}

void QtPlatform::closeMainWindow() {
    if (main_ != nullptr) {
        main_->close();
    }
}

}  // namespace chargen::ui
