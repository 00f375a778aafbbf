#pragma once

#include <string>

#include "tools/character-script/driver.h"
#include "tools/character-script/json.h"

namespace chargen::script {

// A control as the runner prints it: "control", "kind", "visible", "shown", then "caption", "text" and
// "value" for the kinds that have them, and with the layout its "container", place and combo list.
Json controlLine(const ControlReading& reading, bool withLayout);

// The same line as writeJson(controlLine(reading, withLayout)) writes it, written straight into the text
// without building the JSON value: a dump prints every control of the window, after every step of a walk.
std::string controlLineText(const ControlReading& reading, bool withLayout);

}  // namespace chargen::script
