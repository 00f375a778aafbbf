// The two pages of the character sheet. Page 1 writes identity, abilities, challenges and modifiers into
// the sheet label; page 2 rebuilds the nine action cards from the slots and the current options.

#include "forms/form1.h"
#include "sheet/character_sheet.h"

namespace chargen {

// Both pages cover the window: every editor, view and slot button goes, and so do the challenge cards,
// "Accept Challenge" and the abilities' cost title, which would otherwise stand over the sheet.
void Form1::hideEverythingForSheet() {
    resetModifierEditor();
    hideChallengeEditor();
    resetActionEditor();
    hideAbilitiesView();
    hideInfoView();
    showActionSlotButtons(false);
    showModifierSlotButtons(false);
    showModifierCards(false);
    showChallengeCards(false);
    model_.hide("cmdAcceptChal");
    model_.hide("lblcharactercost");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

void Form1::page1Click() {
    showActionCards(false);
    hideEverythingForSheet();
    model_.show("cad1");

    const auto page = buildSheetPage1(record());
    for (int i = 0; i < page.healingFactorsWithoutType; ++i) {
        platform_.messageBox("Please Selct type of Healing factor");
    }
    model_.setCaption("cad1", page.text);
}

void Form1::page2Click() {
    showActionCards(true);
    hideEverythingForSheet();
    const auto cards = sheetPage2Cards(record());
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        state_.actions(slot).card = cards(slot);
        showActionCard(slot);
    }
    model_.hide("cad1");
}

}  // namespace chargen
