#pragma once

// The window's option controls as a character file may tick them.

#include <vector>

#include "files/character_file.h"
#include "forms/form_model.h"

namespace chargen {

// The window's check boxes and option buttons, with the captions of their table rows: the options a
// character file may tick.
std::vector<KnownOption> optionControlsOf(const FormModel& model);

}  // namespace chargen
