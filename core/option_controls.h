#pragma once

// Every check box and option button a character's ticks can name: the action and modifier panels'
// options and the two ability options. The window's control tables take each of these controls' name,
// index, kind, frame and caption from here, and a character file is checked against it, so the window
// and a file read without one agree on what an option is.

#include <string_view>
#include <vector>

#include "core/option_ticks.h"

namespace chargen {

enum class OptionKind { CheckBox, OptionButton };

struct OptionControlRow {
    std::string_view name;
    int index = -1;  // -1 for a control that is not an element of a control array
    OptionKind kind = OptionKind::CheckBox;
    // The frame holding the control, as the window's tables write a container ("astral(0)"); empty for
    // the window itself. The option buttons of one group are one choice: at most one is selected.
    std::string_view group;
    std::string_view caption;  // letter for letter, as the window shows it

    OptionControl control() const { return {name, index}; }
};

// In the order of the window's control tables.
const std::vector<OptionControlRow>& optionControls();

// The row of the control, or null for a control the program does not have.
const OptionControlRow* findOptionControl(const OptionControl& control);

}  // namespace chargen
