#pragma once

#include "core/option_ticks.h"
#include "forms/form_model.h"

namespace chargen {

// Every check box and option button of the window ticked, with its caption: more than a user can tick at
// once (one option button a frame), to see every option's effect in one go.
inline OptionTicks everyOptionOf(const FormModel& window) {
    OptionTicks ticks;
    for (ControlId id = 0; id < window.controlCount(); ++id) {
        const auto& c = window.control(id);
        if (hasValue(c.kind)) {
            ticks.tick({c.name, c.index}, c.caption);
        }
    }
    return ticks;
}

}  // namespace chargen
