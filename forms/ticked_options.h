#pragma once

// The option controls of a window that are ticked or selected now, gathered into the plain value the
// pricing rules, the cards and the sheet read.

#include "core/option_ticks.h"
#include "forms/form_model.h"

namespace chargen {

// Every check box and option button whose Value is 1, with its Caption (which comes from its table row
// and never changes).
OptionTicks tickedOptions(const FormModel& model);

}  // namespace chargen
