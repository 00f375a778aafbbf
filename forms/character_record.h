#pragma once

// The character as the main window holds it: the record of prices and slots, with what the user has
// typed, picked and ticked in the window's boxes, read from them as they stand.

#include <vector>

#include "core/character.h"
#include "files/character_file.h"
#include "forms/form_model.h"

namespace chargen {

// The Info view's boxes and lists.
Identity identityIn(const FormModel& model);
// The five level lists' texts and the two ability options.
AbilityEntries abilityEntriesIn(const FormModel& model);
Character characterIn(const FormModel& model, const CharacterState& state);

// The window's check boxes and option buttons, with the captions of their table rows: the options a
// character file may tick.
std::vector<KnownOption> optionControlsOf(const FormModel& model);

// The other way: the identity, the ability texts and options, every option tick and the name box of the
// character written into the window's controls (an option not ticked in it is cleared). The record of
// prices and slots is the caller's.
void showCharacterIn(FormModel& model, const Character& character);

}  // namespace chargen
