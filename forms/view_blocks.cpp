// The view blocks: fixed sets of writes that open and close the views. A handler applying a block may
// write some of the same controls again afterwards; the last write wins.

#include "core/character_state.h"
#include "forms/form1.h"
#include "forms/form1_tables.h"

namespace chargen {

void Form1::resetActionEditor() {
    for (const auto* name : {"cmbLevel", "ad1", "ad2", "dad1", "dad2", "range1", "range2", "txtenter",
                             "Compile", "lbluseless", "cmdOK"}) {
        model_.hide(name);
    }
    model_.hide({"action", 0});
    for (const auto& frame : actionOptionFrames()) {
        model_.hide({frame.name, frame.index});
    }
    setActionEditorPrompts();
}

void Form1::resetModifierEditor() {
    for (const auto* name : {"Modifier", "cmbModLevel", "cmdcompilemod", "cmdAccept", "lblmod", "lblCost"}) {
        model_.hide(name);
    }
    for (const auto& frame : modifierOptionFrames()) {
        model_.hide({frame.name, frame.index});
    }
    model_.setText("Modifier", "Select Modifier");
    model_.setText("cmbModLevel", "");
}

void Form1::hideChallengeEditor() {
    for (const auto* name : {"cmbChallenge1", "txtchallenge1", "cmb15", "cmb13", "cmb35", "cmb24", "cmb45",
                             "cmdaddChal", "cmdRemoveChal", "cmdEditChal"}) {
        model_.hide(name);
    }
}

namespace {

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

void Form1::hideAbilitiesView() {
    for (const auto* name : kAbilitiesView) {
        model_.hide(name);
    }
}

void Form1::showAbilitiesView() {
    for (const auto* name : kAbilitiesView) {
        model_.show(name);
    }
}

void Form1::hideInfoView() {
    for (const auto* name : kInfoView) {
        model_.hide(name);
    }
}

void Form1::showInfoView() {
    for (const auto* name : kInfoView) {
        model_.show(name);
    }
}

void Form1::showActionCards(bool shown) {
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        model_.setVisible({"actionbox", slot}, shown);
    }
}

void Form1::showModifierCards(bool shown) {
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        model_.setVisible({"ModifierBox", slot}, shown);
    }
}

void Form1::showChallengeCards(bool shown) {
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        model_.setVisible({"ChallengeBox", slot}, shown);
    }
}

void Form1::showActionSlotButtons(bool shown) {
    for (const auto* name : {"cmdAdd", "cmdRemove", "cmdEdit"}) {
        model_.setVisible(name, shown);
    }
}

void Form1::showModifierSlotButtons(bool shown) {
    for (const auto* name : {"cmdAddMod", "cmdRemoveMod", "cmdEditMod"}) {
        model_.setVisible(name, shown);
    }
}

}  // namespace chargen
