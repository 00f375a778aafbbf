#pragma once

// The platform of the Qt program: real modal message and input boxes, Qt's own file dialogs and question
// boxes, the About window, the handbook window, printing the main window's client area, closing the main
// window, and the recent files in the program's settings. The print step can be swapped, so a test can print
// without a printer.

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/platform.h"
#include "ui/print_result.h"

class QMainWindow;

namespace chargen::ui {

class DialogWindow;
class HandbookWindow;

class QtPlatform : public QObject, public Platform {
    Q_OBJECT

  public:
    using PrintStep = std::function<PrintResult(const QPixmap& clientArea)>;

    QtPlatform();
    ~QtPlatform() override;

    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The window whose central widget is printed and which Quit closes; also the parent of the boxes.
    void setMainWindow(QMainWindow* window) { main_ = window; }
    // By default the image goes to the system's default printer.
    void setPrintStep(PrintStep step) { print_ = std::move(step); }

    // The About box while it is open, nullptr otherwise.
    DialogWindow* aboutWindow() const;
    // The handbook window while it is open, nullptr otherwise.
    HandbookWindow* handbookWindow() const;

    void messageBox(const std::string& text, MessageKind kind) override;
    std::string inputBox(const std::string& prompt) override;
    std::optional<std::string> inputBoxOrCancel(const std::string& prompt) override;
    void printMainWindow() override;
    void openAbout() override;
    void closeAbout() override;
    void openHandbook() override;
    void closeHandbook() override;
    void closeMainWindow() override;
    std::optional<std::string> chooseFile(FileDialogKind kind, const std::string& suggested) override;
    std::string ask(const std::string& question, const std::vector<std::string>& buttons) override;
    std::vector<std::string> recentFiles() override;
    void setRecentFiles(const std::vector<std::string>& paths) override;
    std::optional<std::string> exportSheet(const Character& character, const std::string& path) override;

    // For the scenario runner, whose scenarios must not depend on the user's settings nor on an earlier
    // dialog: the recent files live for this run only, and every file dialog starts in the working
    // folder, so a relative path means the same in both of the runner's modes.
    void forTheScenarioRunner() {
        runOnlyRecent_.emplace();
        dialogsInWorkingFolder_ = true;
    }

  signals:
    // The About box is built and about to be shown.
    void aboutWindowCreated(chargen::ui::DialogWindow* window);
    // The handbook window is built and about to be shown.
    void handbookWindowCreated(chargen::ui::HandbookWindow* window);
    // The printer took the main window's page.
    void mainWindowPrinted();
    // The sheet was written as a PDF at the path.
    void sheetExported(const QString& path);

  private:
    void giveKeysBackToMainWindow();

    QMainWindow* main_ = nullptr;
    QPointer<DialogWindow> about_;
    QPointer<HandbookWindow> handbook_;
    PrintStep print_;
    std::optional<std::vector<std::string>> runOnlyRecent_;
    bool dialogsInWorkingFolder_ = false;
    // Where the next file dialog starts: the folder of the file chosen last, or the working folder.
    QString dialogFolder_;
};

}  // namespace chargen::ui
