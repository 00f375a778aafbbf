// The program's own start-up, built exactly as character-creator builds it, and gone after its first
// frame, so that it can be timed against the bare window.

#include <QApplication>

#include "bench/first_frame.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    chargen::ui::prepareApplication();
    chargen::ui::Program program;
    program.show();
    chargen::bench::quitAfterFirstFrame(program.window());
    return QApplication::exec();
}
