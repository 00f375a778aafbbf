#pragma once

// The driver of the real Qt window: it plays the user's actions as Qt input events on the widgets and
// reads every value back from the widgets.

#include <functional>
#include <memory>
#include <string>

#include "tools/character-script/driver.h"

namespace chargen::script {

// Told why no Qt platform could start; the process then ends with the scenario error status.
using NoDisplay = std::function<void(const std::string& why)>;

// Creates the QApplication (argc and argv go to it) and the program's main window, shown, on whatever
// Qt platform the environment asks for.
std::unique_ptr<Driver> makeGuiDriver(EventSink& sink, int& argc, char** argv, const NoDisplay& noDisplay);

}  // namespace chargen::script
