#pragma once

// The driver of the real Qt window: it plays the user's actions as Qt input events on the widgets and
// reads every value back from the widgets.

#include <memory>

#include "tools/character-script/driver.h"

std::unique_ptr<chargen::script::Driver> makeGuiDriver(chargen::script::EventSink& sink, int& argc,
                                                       char** argv);
