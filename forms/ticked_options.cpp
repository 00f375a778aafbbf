/*
 * Walks the window's controls in id order and collects those set to 1, with their captions.
 */
#include "forms/ticked_options.h"

namespace chargen {

OptionTicks tickedOptions(const FormModel& model) {
    OptionTicks ticks;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const auto& c = model.control(id);
        // Any value other than 1 counts as unticked.
        if (hasValue(c.kind) && c.value == 1) {
            ticks.tick({c.name, c.index}, c.caption);
        }
    }
    return ticks;
}

}  // namespace chargen
