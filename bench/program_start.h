#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "ui/program.h"

namespace chargen::bench {

// The program's own start-up, built exactly as character-creator builds it: the application made, the
// command line checked, the window shown. shown is called then, before the event loop runs; the exit
// status is the event loop's.
inline int runProgram(int argc, char** argv, const char* name,
                      const std::function<void(ui::Program&)>& shown) {
    ui::CommandLine commandLine;
    commandLine.answerHelpAndVersion(argc, argv);
    const auto app = ui::makeApplication(
        argc, argv, [name](const std::string& why) { std::fprintf(stderr, "%s: %s\n", name, why.c_str()); },
        EXIT_FAILURE);
    if (!commandLine.check(*app, argc, argv)) {
        return EXIT_FAILURE;
    }
    ui::prepareApplication();
    ui::Program program;
    program.show();
    shown(program);
    return QApplication::exec();
}

}  // namespace chargen::bench
