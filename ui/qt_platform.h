#pragma once

// The platform of the Qt program: real modal message and input boxes, the About window, printing the main
// window's client area, closing the main window. The print step can be swapped, so a test can print
// without a printer.

#include <QObject>
#include <QPointer>
#include <functional>

#include "forms/platform.h"
#include "ui/printing.h"

class QMainWindow;

namespace chargen::ui {

class DialogWindow;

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

    void messageBox(const std::string& text) override;
    std::string inputBox(const std::string& prompt) override;
    void printMainWindow() override;
    void openAbout() override;
    void closeAbout() override;
    void closeMainWindow() override;

  signals:
    // The About box is built and about to be shown.
    void aboutWindowCreated(chargen::ui::DialogWindow* window);
    // The printer took the main window's page.
    void mainWindowPrinted();

  private:
    void giveKeysBackToMainWindow();

    QMainWindow* main_ = nullptr;
    QPointer<DialogWindow> about_;
    PrintStep print_;
};

}  // namespace chargen::ui
