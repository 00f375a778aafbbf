#pragma once

// A control table's row for one of the option controls of core/option_controls.h: the table says where
// the control sits and whether it shows; its name, index, kind, frame and caption are the option table's.

#include <stdexcept>
#include <string>

#include "core/option_controls.h"
#include "forms/form_model.h"

namespace chargen {

inline ControlSpec optionRow(const OptionControl& control, Twips place, bool visible = true) {
    const auto* row = findOptionControl(control);
    if (row == nullptr) {
        // A slip in a control table: the window cannot be made, so every test that makes one says so.
        throw std::logic_error("the option table has no control \"" + std::string(control.name) + "\" (" +
                               std::to_string(control.index) + ")");
    }
    return {.name = std::string(row->name),
            .index = row->index,
            .kind = row->kind == OptionKind::OptionButton ? ControlKind::OptionButton : ControlKind::CheckBox,
            .container = std::string(row->group),
            .place = place,
            .initial = std::string(row->caption),
            .visible = visible};
}

}  // namespace chargen
