#include "ui/qt_platform.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QWindow>
#include <limits>

#include "forms/splash_form.h"
#include "ui/dialog_window.h"
#include "ui/main_window.h"
#include "ui/print_module.h"
#include "ui/sheet_pdf.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

QString title() {
    return toQString(kProgramTitle);
}

}  // namespace

QtPlatform::QtPlatform() : print_([](const QPixmap& image) { return printThroughModule(image); }) {}

QtPlatform::~QtPlatform() {
    delete about_.data();
}

DialogWindow* QtPlatform::aboutWindow() const {
    // Closed but not yet deleted counts as gone.
    return about_ && !about_->isHidden() ? about_.data() : nullptr;
}

void QtPlatform::messageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, title(), toQString(text), QMessageBox::Ok, main_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    giveKeysBackToMainWindow();
}

std::string QtPlatform::inputBox(const std::string& prompt) {
    QInputDialog dialog(main_);
    dialog.setWindowTitle(title());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(prompt));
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
    // Quit has asked about unsaved changes already; the close button's question is not asked again.
    if (auto* window = qobject_cast<MainWindow*>(main_)) {
        window->closeWithoutQuestion();
    } else if (main_ != nullptr) {
        main_->close();
    }
}

std::optional<std::string> QtPlatform::chooseFile(FileDialogKind kind, const std::string& suggested) {
    const bool open = kind == FileDialogKind::Open;
    const bool pdf = kind == FileDialogKind::Export;
    QFileDialog dialog(main_, open  ? QStringLiteral("Open Character")
                              : pdf ? QStringLiteral("Export Sheet as PDF")
                                    : QStringLiteral("Save Character As"));
    // Qt's own dialog, the same on every desktop, rather than a portal's or the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program asks itself before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(
        pdf ? QStringList{QStringLiteral("PDF documents (*.pdf)")}
            : QStringList{QStringLiteral("Characters (*.kchar)"), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("kchar"));
    dialog.setDirectory(dialogsInWorkingFolder_ || dialogFolder_.isEmpty() ? QDir::currentPath()
                                                                           : dialogFolder_);
    if (!suggested.empty()) {
        dialog.selectFile(toQString(suggested));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    giveKeysBackToMainWindow();
    if (!accepted) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    dialogFolder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

std::string QtPlatform::ask(const std::string& question, const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::Question, title(), toQString(question), QMessageBox::NoButton, main_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* last = nullptr;
    for (const auto& caption : buttons) {
        last = box.addButton(toQString(caption), QMessageBox::ActionRole);
    }
    if (last != nullptr) {
        box.setEscapeButton(last);
    }
    box.exec();
    giveKeysBackToMainWindow();
    const auto* pressed = box.clickedButton();
    if (pressed == nullptr) {
        return buttons.empty() ? std::string() : buttons.back();
    }
    // A style may have put a mnemonic marker into the caption.
    return pressed->text().remove(QLatin1Char('&')).toStdString();
}

std::optional<std::string> QtPlatform::exportSheet(const Character& character, const std::string& path) {
    const QString file = toQString(path);
    auto problem = writeSheetPdf(character, file);
    if (!problem) {
        emit sheetExported(file);
    }
    return problem;
}

namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

}  // namespace

std::vector<std::string> QtPlatform::recentFiles() {
    if (runOnlyRecent_) {
        return *runOnlyRecent_;
    }
    std::vector<std::string> paths;
    for (const QString& path : QSettings().value(kRecentFilesKey).toStringList()) {
        paths.push_back(path.toStdString());
    }
    return paths;
}

void QtPlatform::setRecentFiles(const std::vector<std::string>& paths) {
    if (runOnlyRecent_) {
        *runOnlyRecent_ = paths;
        return;
    }
    QStringList list;
    for (const auto& path : paths) {
        list << toQString(path);
    }
    QSettings().setValue(kRecentFilesKey, list);
}

}  // namespace chargen::ui
