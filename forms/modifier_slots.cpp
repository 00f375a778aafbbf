// The eight modifier slots: Add takes the lowest free slot (only slot 8 full refuses it), Edit asks which
// one to change, Remove frees the highest occupied one. A card's context menu edits or frees its own slot
// the same way.

#include <utility>

#include "core/number_text.h"
#include "forms/modifier_editor.h"
#include "sheet/modifier_card.h"

namespace chargen {

void ModifierEditor::cmdAddModClick() {
    if (takeSlotToAdd(state_.modifiers, state_.currentModifierSlot, "You May only have 8 Modifiers")) {
        views_.showModifierCards(false);
        for (const auto* control : {"Modifier", "cmdcompilemod", "lblmod", "lblCost"}) {
            model_.show(control);
        }
        model_.setCaption("lblCost", "");
    }
    views_.showModifierSlotButtons(false);
}

void ModifierEditor::cmdEditModClick() {
    editFromAnswer(
        platform_.inputBox("Which Modifier would you like to edit?\r\n"
                           "Please use the number to select not the name"));
}

void ModifierEditor::editFromAnswer(std::string answer) {
    state_.editChoice = std::move(answer);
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

void ModifierEditor::cmdRemoveModClick() {
    if (const int slot = lastSlotToFree(state_.modifiers, "You have no modifers"); slot != 0) {
        removeSlot(slot);
    } else {
        // With nothing to free the total is still worked out and shown.
        recomputeTotal();
    }
}

void ModifierEditor::removeSlot(int slot) {
    freeSlot(state_.modifiers, slot);
    recomputeTotal();
}

}  // namespace chargen
