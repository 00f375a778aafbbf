// The yardstick for start-up: a bare QMainWindow with the same menu bar, shown, and gone after its
// first frame. The program's own start-up is measured against this.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Character Creation Program");
    // The program's menus and commands, with their keys, as its menu bar has them.
    struct Command {
        const char* caption;
        const char* keys = nullptr;
        bool submenu = false;
    };
    struct Menu {
        const char* caption;
        std::vector<Command> commands;
    };
    const Menu menus[] = {
        {"&File",
         {{"&New Character", "F2"},
          {"&Open Character...", "Ctrl+O"},
          {"Open &Recent", nullptr, true},
          {"&Save Character", "Ctrl+S"},
          {"Save Character &As...", "Ctrl+Shift+S"},
          {"&Export Sheet as PDF...", nullptr},
          {"&Print", "Ctrl+P"},
          {"&Quit", "Ctrl+Q"}}},
        {"&Edit", {{"&Undo", "Ctrl+Z"}, {"&Redo", "Ctrl+Shift+Z"}}},
        {"&View",
         {{"&Info", nullptr}, {"&Abilities", nullptr}, {"A&ctions", nullptr}, {"&Modifiers", nullptr}}},
        {"&CAD", {{"CAD page &1", nullptr}, {"CAD page &2", nullptr}}},
        {"&Help", {{"&Help", nullptr}, {"&About", nullptr}}},
    };
    for (const auto& menu : menus) {
        QMenu* m = window.menuBar()->addMenu(menu.caption);
        for (const auto& command : menu.commands) {
            QAction* action =
                command.submenu ? m->addMenu(command.caption)->menuAction() : m->addAction(command.caption);
            if (command.keys != nullptr) {
                action->setShortcut(QKeySequence(QString::fromLatin1(command.keys)));
            }
            window.addAction(action);
        }
    }
    window.resize(792, 620);
    window.show();
    chargen::bench::endAfterFirstFrame(window);
    return app.exec();
}
