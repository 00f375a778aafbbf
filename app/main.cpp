// character-creator: the main window of the character builder. The program ends when its last window
// closes, so Quit with the About box up leaves the box until it is dismissed.

#include <QApplication>

#include "ui/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    chargen::ui::prepareApplication();
    chargen::ui::Program program;
    program.show();
    return QApplication::exec();
}
