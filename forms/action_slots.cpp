// The nine action slots: Add takes the lowest free slot, Edit asks which one to change, Remove frees the
// highest occupied one; a card's context menu edits or frees its own slot the same way. Add and Edit only
// open the editor; a slot is written when its action is accepted.

#include <utility>

#include "core/action_rules.h"
#include "core/number_text.h"
#include "forms/action_editor.h"

namespace chargen {

void ActionEditor::cmdAddClick() {
    if (!takeSlotToAdd(state_.actions, state_.currentActionSlot, "You may only have 9 actions")) {
        return;
    }
    views_.showActionCards(false);
    model_.hide("lblcharactercost");
    views_.setActionEditorPrompts();
    model_.show({"action", 0});
    model_.show("Compile");
    model_.show("lbluseless");
    views_.hideAbilitiesView();
    views_.showActionSlotButtons(false);
    model_.setCaption("lblCost", "");
}

void ActionEditor::cmdEditClick() {
    std::string prompt = "Please select the action you would like to edit on";
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        prompt += "\r\n" + std::to_string(slot) + ". " + state_.actions(slot).name;
    }
    editFromAnswer(platform_.inputBox(prompt));
}

void ActionEditor::editFromAnswer(std::string answer) {
    state_.editChoice = std::move(answer);
    if (state_.editChoice.empty()) {
        state_.editChoice = "1";
    }
    const auto k = readWholeNumber(state_.editChoice);
    if (!k || *k < 1 || *k > kActionSlots) {
        platform_.messageBox("Please type the number of the action to edit, from 1 to 9");
        return;
    }
    if (state_.actions(*k).isFree()) {
        platform_.messageBox("Please select an action that you have already created");
        return;
    }
    state_.currentActionSlot = static_cast<std::int16_t>(*k);
    views_.showActionSlotButtons(false);
    model_.hide("lblcharactercost");
    views_.setActionEditorPrompts();
    const auto& editing = state_.actions(*k);
    inputs_.action = editing.name;
    inputs_.level = std::to_string(editing.level);
    model_.show("cmbLevel");
    model_.show({"action", 0});
    model_.show("Compile");
    model_.show("lbluseless");
    views_.hideAbilitiesView();
    showActionOptions();

    // The stored choices go back into their lists; the range increase and the name box's text do not.
    if (!editing.advantage1.empty()) {
        inputs_.advantage1 = editing.advantage1;
        if (editing.advantage1 == kIncreasedRange) {
            model_.show("range1");
        }
    }
    if (!editing.advantage2.empty()) {
        inputs_.advantage2 = editing.advantage2;
        model_.show("ad2");
        if (editing.advantage2 == kIncreasedRange) {
            model_.show("range1");
        }
    }
    if (!editing.disadvantage1.empty()) {
        inputs_.disadvantage1 = editing.disadvantage1;
    }
    if (!editing.disadvantage2.empty()) {
        inputs_.disadvantage2 = editing.disadvantage2;
        model_.show("dad2");
    }
    views_.showActionCards(false);
}

void ActionEditor::cmdRemoveClick() {
    if (const int slot = lastSlotToFree(state_.actions, "You have no actions"); slot != 0) {
        removeSlot(slot);
    } else {
        // With nothing to free the total is still worked out and shown.
        recomputeTotal();
    }
}

void ActionEditor::removeSlot(int slot) {
    freeSlot(state_.actions, slot);
    recomputeTotal();
}

}  // namespace chargen
