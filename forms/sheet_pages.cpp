// The two pages of the character sheet. Page 1 writes identity, abilities, challenges and modifiers into
// the sheet label; page 2 rebuilds the nine action cards from the slots and the current options.

#include "forms/sheet_pages.h"
#include "forms/character_record.h"
#include "forms/ticked_options.h"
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

    const auto page = buildSheetPage1(characterIn(model_, state_));
    for (int i = 0; i < page.healingFactorsWithoutType; ++i) {
        platform_.messageBox("Please Selct type of Healing factor");
    }
    model_.setCaption("cad1", page.text);
}

void SheetPages::page2Click() {
    views_.showActionCards(true);
    hideEverythingForSheet();
    // The cards read only the options, the name box and the slots: no need to copy the whole record.
    const OptionTicks ticks = tickedOptions(model_);
    const auto inputs = actionCardInputs(ticks, model_.text("txtenter"), state_);
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        auto& stored = state_.actions(slot);
        stored.card = sheetPage2ActionCard(stored, inputs);
        views_.showActionCard(slot);
    }
    model_.hide("cad1");
}

}  // namespace chargen
