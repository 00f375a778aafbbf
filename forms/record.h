#pragma once

// The one value the main window shows: the character, and beside it what the editors hold while the user
// works in them. Every box, list and option of the window is drawn from it, and a user's input is written
// into it (forms/record_binding.h); nothing reads the character back out of a control.

#include <string>

#include "core/character.h"

namespace chargen {

// The lists and boxes of the action, modifier and challenge editors, as typed or picked: what the user is
// working on, not yet the character's. A file keeps none of it. Their start texts are the window's own
// (its control table), so an empty value is not a fresh editor.
struct EditorInputs {
    std::string action;         // action(0)
    std::string level;          // cmbLevel
    std::string advantage1;     // ad1
    std::string advantage2;     // ad2
    std::string range1;         // range1, the range increase
    std::string range2;         // range2
    std::string disadvantage1;  // dad1
    std::string disadvantage2;  // dad2
    std::string modifier;       // Modifier
    std::string modifierLevel;  // cmbModLevel
    std::string challenge;      // cmbChallenge1
    std::string challengeName;  // txtchallenge1
    // The challenges' value lists, named after the values they offer.
    std::string values13;  // cmb13
    std::string values15;  // cmb15
    std::string values24;  // cmb24
    std::string values35;  // cmb35
    std::string values45;  // cmb45

    bool operator==(const EditorInputs&) const = default;
};

struct Record {
    Character character;
    EditorInputs editors;

    bool operator==(const Record&) const = default;
};

}  // namespace chargen
