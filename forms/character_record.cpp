/*
 * Collects the form's value-holding controls, in id order, as the options a character file can
 * name; labels and the like drop out.
 */
#include "forms/character_record.h"

namespace chargen {

std::vector<KnownOption> optionControlsOf(const FormModel& model) {
    std::vector<KnownOption> known;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const auto& c = model.control(id);
        if (hasValue(c.kind)) {
            known.push_back({.name = c.name, .index = c.index, .caption = c.caption});
        }
    }
    return known;
}

}  // namespace chargen
