// The program's own start-up, built exactly as character-creator builds it, and gone after its first
// frame, so that it can be timed against the bare window.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    chargen::ui::CommandLine commandLine;
    commandLine.answerHelpAndVersion(argc, argv);
    const auto app = chargen::ui::makeApplication(
        argc, argv, [](const std::string& why) { std::fprintf(stderr, "startup_window: %s\n", why.c_str()); },
        EXIT_FAILURE);
    if (!commandLine.check(*app)) {
        return EXIT_FAILURE;
    }
    chargen::ui::prepareApplication();
    chargen::ui::Program program;
    program.show();
    chargen::bench::quitAfterFirstFrame(program.window());
    return QApplication::exec();
}
