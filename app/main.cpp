// character-creator: the main window of the character builder. The program ends when its last window
// closes, so Quit with the About box up leaves the box until it is dismissed.

#include <QApplication>

#include "forms/form1.h"
#include "forms/platform.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The About box has no caption; its title bar then shows the program's name rather than the file's.
    QApplication::setApplicationDisplayName(QString::fromUtf8(
        chargen::kProgramTitle.data(), static_cast<qsizetype>(chargen::kProgramTitle.size())));
    chargen::ui::installFontSubstitutions();

    chargen::ui::QtPlatform platform;
    chargen::Form1 form(platform);
    chargen::ui::MainWindow window(form.model());
    platform.setMainWindow(&window);
    window.show();
    return QApplication::exec();
}
