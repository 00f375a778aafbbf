#pragma once

// The print module (ui/printing.h), loaded at the first print. It is found on the program's library path:
// the build's lib folder in a build, the program's own folder under lib when installed.

#include <QPixmap>

#include "ui/print_result.h"

namespace chargen::ui {

// The file the module is loaded from, by its name alone.
inline constexpr const char* kPrintModule = "libcharacter-creator-print.so";

// Prints the image on the system's default printer through the module; Failed when the module cannot be
// loaded, after a warning that says why.
PrintResult printThroughModule(const QPixmap& image, const char* module = kPrintModule);

}  // namespace chargen::ui
