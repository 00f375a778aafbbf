#pragma once

// The driver without a display: it plays the user's actions on the window models themselves and is the
// program's platform, so message boxes, input boxes, printing and the windows' coming and going are
// reported to the sink instead of drawn.

#include <memory>

#include "tools/character-script/driver.h"

namespace chargen::script {

std::unique_ptr<Driver> makeHeadlessDriver(EventSink& sink);

}  // namespace chargen::script
