// character-creator: the main window of the character builder. The program ends when its last window
// closes, so Quit with the About box up leaves the box until it is dismissed.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/program.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("character-creator"));
    // The settings (the recent files) go to ~/.config/character-creator/.
    QCoreApplication::setOrganizationName(QStringLiteral("character-creator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHARGEN_VERSION));
    chargen::ui::CommandLine commandLine;
    commandLine.answerHelpAndVersion(argc, argv);
    // The sheets are written without a window, so without a display too.
    if (commandLine.exportsPdf()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const auto app = chargen::ui::makeApplication(
        argc, argv,
        [](const std::string& why) { std::fprintf(stderr, "character-creator: %s\n", why.c_str()); },
        EXIT_FAILURE);
    if (!commandLine.check(*app, argc, argv)) {
        return EXIT_FAILURE;
    }
    chargen::ui::prepareApplication();
    if (commandLine.exportsPdf()) {
        return commandLine.exportPdf();
    }
    chargen::ui::Program program;
    program.show();
    if (const auto file = commandLine.file(); !file.empty()) {
        program.open(file);
    }
    return QApplication::exec();
}
