#pragma once

// The walk being played, kept as scenario text so that a dying test process can still write it out
// (noteCrashes in walker.h).

#include <string>

#include "tests/walk/walker.h"

namespace chargen::walk {

// Starts the trail afresh with a comment line or two.
void startTrail(std::string header);
void extendTrail(const Step& step);

}  // namespace chargen::walk
