// The four View menu commands. They change only controls: no field of the record, no price. Leaving the
// action or modifier editor this way abandons what was being edited; the slots keep their contents.

#include "core/stones.h"
#include "forms/form1.h"

namespace chargen {

// What every View command does before showing its own controls: both editors closed and reset, the
// challenge editor and its acceptance hidden, no card, no sheet, no slot buttons.
void Form1::applyViewCommonBlocks() {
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

void Form1::infoClick() {
    applyViewCommonBlocks();
    hideAbilitiesView();
    showInfoView();
    for (const auto* name : {"cmdaddChal", "cmdRemoveChal", "cmdEditChal"}) {
        model_.show(name);
    }
    model_.hide("lblCost");
    model_.setCaption("lblCost", "");
}

void Form1::abilitiesClick() {
    applyViewCommonBlocks();
    showAbilitiesView();
    hideInfoView();
    model_.show("lblcharactercost");
    model_.show("lblCost");
    model_.setCaption("lblCost", formatStones(state_.abilitiesCost));
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

void Form1::ActionsClick() {
    applyViewCommonBlocks();
    hideAbilitiesView();
    hideInfoView();
    showActionSlotButtons(true);
    showActionCards(true);
    model_.show("lblCost");
    model_.setCaption("lblCost", "");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

void Form1::modsClick() {
    applyViewCommonBlocks();
    hideAbilitiesView();
    hideInfoView();
    showModifierSlotButtons(true);
    showModifierCards(true);
    model_.hide("lblCost");
    model_.setCaption("lblCost", "");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

}  // namespace chargen
