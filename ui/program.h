#pragma once

// The character-creator program as one object: its platform, the main window's model and handlers, and
// the Qt window bound to them, built in that order. Made after the QApplication; shown by show().

#include <QCommandLineParser>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

class QApplication;
class QCoreApplication;

namespace chargen::ui {

// Makes the QApplication. Where Qt can start no platform (no display, or a QT_QPA_PLATFORM that cannot
// start), Qt would abort with advice to reinstall the program: instead refused is called with one line
// that says what is missing, and the process ends with exitStatus.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv,
                                              const std::function<void(const std::string&)>& refused,
                                              int exitStatus);

// What the application needs before any window exists: its display name and the font substitutions.
void prepareApplication();

// character-creator's command line: --help, --version, at most one character file to open, or
// --export-pdf to write sheets without a window.
class CommandLine {
  public:
    CommandLine();

    // Answers --help and --version and ends the process, before anything needs a display. Anything else
    // waits for check(), since Qt's own options (-platform, -style) are not ours to refuse.
    void answerHelpAndVersion(int argc, char** argv);
    // Once the QApplication has taken its own options out: false, with the reason on stderr, for an
    // argument the program does not take. An unknown option ends the process there and then. argc and
    // argv as the application left them: the files' and the target's bytes are taken from there.
    bool check(const QCoreApplication& app, int argc, char** argv);
    // The file named on the command line, if any, with the bytes it was given as; empty otherwise. After
    // check().
    std::filesystem::path file() const;
    // --export-pdf OUT: the sheets of the files named go to OUT (one file) or into the folder OUT (several),
    // with no window. Known after answerHelpAndVersion(), so the platform can be chosen before the
    // application is made.
    bool exportsPdf() const;
    // Writes the sheets; one line on stderr for each that could not be written. The exit status.
    int exportPdf() const;

  private:
    void takePathBytes(int argc, char** argv);

    QCommandLineParser parser_;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path exportTarget_;
};

// What ties the main window to the character's handlers beyond the model: the close button's question
// and the recent files of File > Open Recent.
void connectMainWindow(MainWindow& window, Form1& form, QtPlatform& platform);

class Program {
  public:
    Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& window() { return window_; }
    void show() { window_.show(); }
    // A character file named on the command line; one that cannot be read leaves the new character,
    // after its message.
    void open(const std::filesystem::path& path);

  private:
    QtPlatform platform_;
    Form1 form_;
    MainWindow window_;
};

}  // namespace chargen::ui
