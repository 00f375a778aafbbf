/*
 * Opens and closes the window's views by hiding and showing fixed groups of controls. Visibility
 * goes straight to the form model, while the editors' prompt texts go into the record's inputs and
 * reach the boxes when the record is next drawn. Blocks overlap in a few controls, so a caller
 * first applies the closing blocks and then shows what its own view needs.
 */
#include "forms/view_blocks.h"
#include "forms/form1_tables.h"

namespace chargen {

void ViewBlocks::resetActionEditor() {
    for (const auto* name : {"cmbLevel", "ad1", "ad2", "dad1", "dad2", "range1", "range2", "txtenter",
                             "Compile", "lbluseless", "cmdOK"}) {
        model_.hide(name);
    }
    model_.hide({"action", 0});
    for (const auto& frame : actionOptionFrames()) {
        model_.hide({frame.name, frame.index});
    }
    // Hiding leaves the old choices in the inputs, so they are put back to the prompts here for
    // the next time the editor opens.
    setActionEditorPrompts();
}

void ViewBlocks::resetModifierEditor() {
    // lblCost goes with this editor although other views use it too: a view that wants the cost
    // label has to show it after this call.
    for (const auto* name : {"Modifier", "cmbModLevel", "cmdcompilemod", "cmdAccept", "lblmod", "lblCost"}) {
        model_.hide(name);
    }
    for (const auto& frame : modifierOptionFrames()) {
        model_.hide({frame.name, frame.index});
    }
    inputs_.modifier = "Select Modifier";
    inputs_.modifierLevel.clear();
}

// Unlike the two resets above, this only hides: the challenge inputs keep their texts.
void ViewBlocks::hideChallengeEditor() {
    for (const auto* name : {"cmbChallenge1", "txtchallenge1", "cmb15", "cmb13", "cmb35", "cmb24", "cmb45",
                             "cmdaddChal", "cmdRemoveChal", "cmdEditChal"}) {
        model_.hide(name);
    }
}

namespace {

// One list serves both hiding and showing, so a control added here is handled in both directions.
// lblcharactercost is not in it and is switched separately by the callers.
constexpr const char* kAbilitiesView[] = {
    "Label1",         "Label2",       "Label3",     "Label4",  "Label5",    "cmBint1",    "cmbstrength1",
    "cmbagil1",       "cmbspeed1",    "cmbdur1",    "chkint1", "chkspeed1", "lblintcost", "lblstrengthcost",
    "lblagilitycost", "lblspeedcost", "lbldurcost", "lbl1",    "lbl2",
};

constexpr const char* kInfoView[] = {
    "lblifo",    "txtname", "txtrealname", "cmbfeet",    "cmbInches",
    "txtWeight", "cmbeye",  "cmbhair",     "cmbspecies", "txtTeam",
};

}  // namespace

void ViewBlocks::hideAbilitiesView() {
    for (const auto* name : kAbilitiesView) {
        model_.hide(name);
    }
}

void ViewBlocks::showAbilitiesView() {
    for (const auto* name : kAbilitiesView) {
        model_.show(name);
    }
}

void ViewBlocks::hideInfoView() {
    for (const auto* name : kInfoView) {
        model_.hide(name);
    }
}

void ViewBlocks::showInfoView() {
    for (const auto* name : kInfoView) {
        model_.show(name);
    }
}

// Only visibility changes here; the captions are left alone, so a card shown again still has its
// text. Slots count from 1.
void ViewBlocks::showActionCards(bool shown) {
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        model_.setVisible({"actionbox", slot}, shown);
    }
}

void ViewBlocks::showModifierCards(bool shown) {
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        model_.setVisible({"ModifierBox", slot}, shown);
    }
}

void ViewBlocks::showChallengeCards(bool shown) {
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        model_.setVisible({"ChallengeBox", slot}, shown);
    }
}

void ViewBlocks::showActionSlotButtons(bool shown) {
    for (const auto* name : {"cmdAdd", "cmdRemove", "cmdEdit"}) {
        model_.setVisible(name, shown);
    }
}

void ViewBlocks::showModifierSlotButtons(bool shown) {
    for (const auto* name : {"cmdAddMod", "cmdRemoveMod", "cmdEditMod"}) {
        model_.setVisible(name, shown);
    }
}

// Writes texts without touching visibility, so the prompts can be restored while the editor stays
// open. The ranges have no prompt and start empty.
void ViewBlocks::setActionEditorPrompts() {
    inputs_.action = "Select Action";
    inputs_.level = "Level";
    inputs_.advantage1 = "Select Advantage";
    inputs_.advantage2 = "Select Advantage";
    inputs_.range1.clear();
    inputs_.range2.clear();
    inputs_.disadvantage1 = "Select Disadvantage";
    inputs_.disadvantage2 = "Select Disadvantage";
}

// The abilities and info views are left as they are, so each caller must hide or show those two
// itself. Because the blocks here also hide the slot buttons, cmdaddChal and its neighbours, and
// lblCost, this has to run before a view shows its own controls.
void ViewBlocks::applyViewCommonBlocks() {
    resetActionEditor();
    resetModifierEditor();
    hideChallengeEditor();
    model_.hide("cmdAcceptChal");
    showActionSlotButtons(false);
    showModifierSlotButtons(false);
    showActionCards(false);
    showModifierCards(false);
    showChallengeCards(false);
    model_.hide("cad1");
    model_.hide("lblcharactercost");
}

}  // namespace chargen
