// The yardstick for start-up: a bare QMainWindow with the same menu bar, shown, and gone after its
// first frame. The program's own start-up is measured against this.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Character Creation Program");
    const char* menus[][5] = {
        {"File", "New Character", "Print", "Quit", nullptr},
        {"View", "Info", "Abilities", "Actions", "Modifiers"},
        {"CAD", "CAD page 1", "CAD page 2", nullptr, nullptr},
        {"Help", "Help", "About", nullptr, nullptr},
    };
    for (const auto& menu : menus) {
        auto* m = window.menuBar()->addMenu(menu[0]);
        for (int i = 1; i < 5 && menu[i] != nullptr; ++i) {
            m->addAction(menu[i]);
        }
    }
    window.resize(792, 620);
    window.show();
    chargen::bench::quitAfterFirstFrame(window);
    return app.exec();
}
