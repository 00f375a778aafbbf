#include "ui/qt_platform.h"

#include <QDir>
#include <QFile>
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
#include <QStringDecoder>
#include <QWindow>
#include <filesystem>
#include <limits>

#include "forms/splash_form.h"
#include "ui/dialog_window.h"
#include "ui/handbook_window.h"
#include "ui/main_window.h"
#include "ui/print_module.h"
#include "ui/sheet_pdf.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

QString title() {
    return toQString(kProgramTitle);
}

// A path as Qt takes it, and back, byte for byte (QFile::decodeName would drop a byte-order mark at the
// start).
QString pathText(const std::string& path) {
    return toQString(path);
}

std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Qt's file dialog rewrites a typed name before it looks at it: it adds the default suffix to a name
// without a dot, turns a leading "~" into the home folder and takes '"' as quoting a list of names. The
// program takes the name as typed and adds the extension itself, so this dialog hands over the text of
// its name field whole. It keeps the name when the name is empty or a folder (entering the folder, as
// Qt's does), when it ends in "/" or holds '"', and in the open dialog when it names no file, neither as
// typed nor with ".kchar" added (with Qt's own "File not found" box).
class TypedNameDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // What was accepted, as typed in the name field and taken from the dialog's folder.
    const QString& typedPath() const { return typed_; }

    void accept() override {
        const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString text = field != nullptr ? field->text() : QString();
        const QString path = text.startsWith(u'/') ? text : directory().absolutePath() + u'/' + text;
        if (const QFileInfo folder(path); folder.isDir()) {
            setDirectory(folder.absoluteFilePath());
            return;
        }
        if (text.endsWith(u'/') || text.contains(u'"')) {
            return;
        }
        if (acceptMode() == AcceptOpen && !namesAFile(path)) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                                 "correct file name was given.")
                                     .arg(QFileInfo(path).fileName()));
            return;
        }
        typed_ = path;
        // Closed as accepted without Qt's accept, which would look at the name again as Qt rewrites it.
        done(Accepted);
    }

  private:
    // As Open takes the name: as typed, or with the extension added to a name that has none.
    static bool namesAFile(const QString& path) {
        if (QFileInfo::exists(path)) {
            return true;
        }
        return !std::filesystem::path(pathBytes(path)).has_extension() &&
               QFileInfo::exists(path + QStringLiteral(".kchar"));
    }

    QString typed_;
};

}  // namespace

QtPlatform::QtPlatform() : print_([](const QPixmap& image) { return printThroughModule(image); }) {}

QtPlatform::~QtPlatform() {
    delete about_.data();
}

DialogWindow* QtPlatform::aboutWindow() const {
    // Closed but not yet deleted counts as gone.
    return about_ && !about_->isHidden() ? about_.data() : nullptr;
}

void QtPlatform::messageBox(const std::string& text, MessageKind kind) {
    const auto icon = kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::Warning;
    QMessageBox box(icon, title(), toQString(text), QMessageBox::Ok, main_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    giveKeysBackToMainWindow();
}

std::string QtPlatform::inputBox(const std::string& prompt) {
    return inputBoxOrCancel(prompt).value_or(std::string());
}

std::optional<std::string> QtPlatform::inputBoxOrCancel(const std::string& prompt) {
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
        return std::nullopt;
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
            messageBox("No printer is set up, so the window could not be printed.", MessageKind::Warning);
            break;
        case PrintResult::NoDefaultPrinter:
            messageBox("No default printer is set, so the window could not be printed.",
                       MessageKind::Warning);
            break;
        case PrintResult::Refused:
            messageBox("The printer did not accept the page, so the window was not printed.",
                       MessageKind::Warning);
            break;
        case PrintResult::Failed:
            messageBox("The printer could not be started, so the window was not printed.",
                       MessageKind::Warning);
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

HandbookWindow* QtPlatform::handbookWindow() const {
    return handbook_ && !handbook_->isHidden() ? handbook_.data() : nullptr;
}

void QtPlatform::openHandbook() {
    // The pages are read afresh each time it opens; one already open is brought to the front.
    if (HandbookWindow* open = handbookWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* window = new HandbookWindow(readHandbook(handbookFolders()));
    handbook_ = window;
    emit handbookWindowCreated(window);
    window->show();
}

void QtPlatform::closeHandbook() {
    if (HandbookWindow* window = handbookWindow()) {
        window->close();
        giveKeysBackToMainWindow();
    }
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
    TypedNameDialog dialog(main_, open  ? QStringLiteral("Open Character")
                                  : pdf ? QStringLiteral("Export Sheet as PDF")
                                        : QStringLiteral("Save Character As"));
    // Qt's own dialog, the same on every desktop, rather than a portal's or the desktop's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program asks itself before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Any name, also for Open: whether it names a file is the dialog's own check, which knows that Open
    // adds the extension only to a name that names no file as typed.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        pdf ? QStringList{QStringLiteral("PDF documents (*.pdf)")}
            : QStringList{QStringLiteral("Characters (*.kchar)"), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("kchar"));
    dialog.setDirectory(dialogsInWorkingFolder_ || dialogFolder_.isEmpty() ? QDir::currentPath()
                                                                           : dialogFolder_);
    if (!suggested.empty()) {
        dialog.selectFile(pathText(suggested));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.typedPath().isEmpty();
    giveKeysBackToMainWindow();
    if (!accepted) {
        return std::nullopt;
    }
    const QString chosen = dialog.typedPath();
    dialogFolder_ = QFileInfo(chosen).absolutePath();
    return pathBytes(chosen);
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
    // Written by the path's bytes, which need not be UTF-8; the signal names it for a person.
    auto problem = writeSheetPdf(character, std::filesystem::path(path));
    if (!problem) {
        emit sheetExported(pathText(path));
    }
    return problem;
}

namespace {

const QString kRecentFilesKey = QStringLiteral("recentFiles");

// The settings keep each path as its bytes, since a file's name need not be UTF-8. A list written before
// that holds strings, which still read; and the settings file gives back a list of one entry as the entry
// alone.
std::vector<std::string> storedPaths(const QVariant& stored) {
    std::vector<std::string> paths;
    const auto take = [&paths](const QVariant& entry) {
        paths.push_back(entry.typeId() == QMetaType::QByteArray ? entry.toByteArray().toStdString()
                                                                : pathBytes(entry.toString()));
    };
    if (stored.typeId() == QMetaType::QVariantList || stored.typeId() == QMetaType::QStringList) {
        for (const QVariant& entry : stored.toList()) {
            take(entry);
        }
    } else if (stored.isValid()) {
        take(stored);
    }
    return paths;
}

}  // namespace

std::vector<std::string> QtPlatform::recentFiles() {
    if (runOnlyRecent_) {
        return *runOnlyRecent_;
    }
    return storedPaths(QSettings().value(kRecentFilesKey));
}

void QtPlatform::setRecentFiles(const std::vector<std::string>& paths) {
    if (runOnlyRecent_) {
        *runOnlyRecent_ = paths;
        return;
    }
    QVariantList list;
    for (const auto& path : paths) {
        list << QByteArray::fromStdString(path);
    }
    QSettings().setValue(kRecentFilesKey, list);
}

}  // namespace chargen::ui
