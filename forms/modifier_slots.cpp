// The eight modifier slots: Add takes the lowest free slot (only slot 8 full refuses it), Edit asks which
// one to change, Remove frees the highest occupied one.

#include "core/number_text.h"
#include "forms/modifier_editor.h"
#include "sheet/modifier_card.h"

namespace chargen {

void ModifierEditor::cmdAddModClick() {
    state_.currentModifierSlot = 1;
    if (!state_.modifiers(kModifierSlots).isFree()) {
        platform_.messageBox("You May only have 8 Modifiers");
    } else {
        while (!state_.modifiers(state_.currentModifierSlot).isFree()) {
            ++state_.currentModifierSlot;
        }
        views_.showModifierCards(false);
        for (const auto* control : {"Modifier", "cmdcompilemod", "lblmod", "lblCost"}) {
            model_.show(control);
        }
        model_.setCaption("lblCost", "");
    }
    views_.showModifierSlotButtons(false);
}

void ModifierEditor::cmdEditModClick() {
    state_.editChoice = platform_.inputBox(
        "Which Modifier would you like to edit?\r\n"
        "Please use the number to select not the name");
    if (state_.editChoice.empty()) {
        state_.editChoice = "1";
    }
    const auto k = readWholeNumber(state_.editChoice);
    if (!k || *k < 1 || *k > kModifierSlots) {
        platform_.messageBox("Please type the number of the modifier to edit, from 1 to 8");
        return;
    }
    if (!state_.modifiers(*k).isFree()) {
        state_.currentModifierSlot = static_cast<std::int16_t>(*k);
        views_.showModifierSlotButtons(false);
        inputs_.modifier = state_.modifiers(*k).name;
        for (const auto* control : {"cmdcompilemod", "lblCost", "lblmod"}) {
            model_.show(control);
        }
        if (state_.modifiers(*k).level != 0) {
            inputs_.modifierLevel = std::to_string(state_.modifiers(*k).level);
            model_.show("cmbModLevel");
        }
        model_.show("Modifier");
    }
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        if (!state_.modifiers(slot).isFree()) {
            model_.hide({"ModifierBox", slot});
        }
    }
    showModifierPanel();
}

void ModifierEditor::freeModifierSlot(int slot) {
    // The level goes too: a freed slot is wholly empty, so no level of a modifier gone comes back with the
    // next modifier accepted into it, nor shows on the sheet.
    state_.modifiers(slot) = {};
}

void ModifierEditor::cmdRemoveModClick() {
    bool removed = false;
    for (int slot = kModifierSlots; slot >= 1 && !removed; --slot) {
        if (!state_.modifiers(slot).isFree()) {
            freeModifierSlot(slot);
            removed = true;
        }
    }
    if (!removed) {
        platform_.messageBox("You have no modifers");
    }
    recomputeTotal();
}

}  // namespace chargen
