// The two pages of the character sheet. Page 1 writes identity, abilities, challenges and modifiers into
// the sheet label; page 2 rebuilds the nine action cards from the slots and the current options.

#include "forms/sheet_pages.h"
#include "sheet/action_card.h"
#include "sheet/character_sheet.h"

namespace chargen {

// Both pages cover the window: every editor, view and slot button goes, and so do the challenge cards,
// "Accept Challenge" and the abilities' cost title, which would otherwise stand over the sheet.
void SheetPages::hideEverythingForSheet() {
    views_.resetModifierEditor();
    views_.hideChallengeEditor();
    views_.resetActionEditor();
    views_.hideAbilitiesView();
    views_.hideInfoView();
    views_.showActionSlotButtons(false);
    views_.showModifierSlotButtons(false);
    views_.showModifierCards(false);
    views_.showChallengeCards(false);
    model_.hide("cmdAcceptChal");
    model_.hide("lblcharactercost");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

void SheetPages::page1Click() {
    views_.showActionCards(false);
    hideEverythingForSheet();
    model_.show("cad1");

    const auto page = buildSheetPage1(character_);
    for (int i = 0; i < page.healingFactorsWithoutType; ++i) {
        platform_.messageBox("Please Selct type of Healing factor");
    }
    model_.setCaption("cad1", page.text);
}

void SheetPages::page2Click() {
    views_.showActionCards(true);
    hideEverythingForSheet();
    const auto inputs = actionCardInputs(character_);
    for (auto& stored : state_.actions) {
        stored.card = sheetPage2ActionCard(stored, inputs);
    }
    model_.hide("cad1");
}

}  // namespace chargen
