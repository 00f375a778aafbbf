#pragma once

// The control tables of the main window and the About box, exactly as the views lay them out: kinds,
// containers, places and sizes in twips, captions, initial texts and lists, letter for letter.

#include <cstddef>
#include <span>
#include <vector>

#include "forms/form_model.h"

namespace chargen {

// A table's rows moved into a vector, one row each as written: `return controlRows({{...}, {...}});`.
// An initializer list would copy every row, its strings and its list, and then throw the rows away.
std::vector<ControlSpec> movedRows(std::span<ControlSpec> rows);
template <std::size_t N>
std::vector<ControlSpec> controlRows(ControlSpec (&&rows)[N]) {
    return movedRows(rows);
}

WindowSpec form1Window();
std::vector<MenuSpec> form1Menus();

// Every control of Form1, in table order: the shared labels and cards, then the Info, Abilities, action
// editor, action option frames, modifier editor, modifier option frames and challenge tables.
std::vector<ControlSpec> form1Controls();

std::vector<ControlSpec> sharedControls();
std::vector<ControlSpec> infoControls();
std::vector<ControlSpec> abilityControls();
std::vector<ControlSpec> actionEditorControls();
std::vector<ControlSpec> actionFrameControls();
std::vector<ControlSpec> modifierEditorControls();
std::vector<ControlSpec> modifierFrameControls();
std::vector<ControlSpec> challengeControls();

WindowSpec splashWindow();
std::vector<ControlSpec> splashControls();

// The lists that several controls share.
const std::vector<std::string>& actionCatalogue();    // the 63 actions of action(0)
const std::vector<std::string>& advantageList();      // the 13 of ad1 and ad2
const std::vector<std::string>& disadvantageList();   // the 16 of dad1 and dad2
const std::vector<std::string>& modifierCatalogue();  // the 34 of Modifier
const std::vector<std::string>& challengeList();      // the 20 of cmbChallenge1

// The 21 action option frames in the order the option panel sets them, and the 12 modifier frames.
const std::vector<ParsedRef>& actionOptionFrames();
const std::vector<ParsedRef>& modifierOptionFrames();

}  // namespace chargen
