// New Character: clears the character and closes every view, with no question asked. The character is
// in no file afterwards; one with changes that are in no file is set aside, to be asked about before
// anything drops it.

#include "forms/file_help_commands.h"

namespace chargen {

void FileHelpCommands::NewClick() {
    Document before{file_, saved_, setAside_};
    if (hasUnsavedChanges()) {
        setAside_.push_back({documentName(), withoutWorkingFields(character_)});
    }
    startNewCharacter();
    // Undoing New Character puts the file back with the character, and takes back what it set aside.
    if (Document after{file_, saved_, setAside_}; after != before) {
        history_.noteDocumentChange(std::move(before), std::move(after));
    }
}

void FileHelpCommands::startNewCharacter() {
    character_.totalShown = false;
    model_.show("lbltotototot");
    model_.show("lbltotal");

    // A new hero starts from nothing the last one chose: every box and list holds its start text (the
    // identity prompts, "1" in the level lists, the editors' prompts, the name boxes empty) and every
    // option is unticked, as when the window opened, so no earlier tick prices the next character. The
    // options' own Visible goes back too, so "Balance" and "Backfire" wait for a Luck choice again.
    recordView_.binding().startInputs(model_, record_);
    model_.showOptionsAsAtStart();

    for (const auto* label :
         {"lblintcost", "lblstrengthcost", "lblagilitycost", "lblspeedcost", "lbldurcost", "lblCost"}) {
        model_.setCaption(label, "");
    }
    // The level lists go back to "1" unpriced, as at start, so the abilities cost nothing again until
    // they are priced: a total worked out later never counts abilities the window no longer shows.
    state_.abilitiesCost = 0;
    state_.intelligenceCost = 0;
    state_.strengthCost = 0;
    state_.agilityCost = 0;
    state_.speedCost = 0;
    state_.durabilityCost = 0;

    // Every slot is freed, used or not, so no card of the last hero is left standing either.
    state_.actions = {};
    state_.modifiers = {};
    state_.challenges = {};

    views_.resetActionEditor();
    views_.resetModifierEditor();
    views_.hideChallengeEditor();
    views_.hideAbilitiesView();
    views_.hideInfoView();
    model_.hide("lblcharactercost");
    model_.hide("cad1");
    views_.showActionSlotButtons(false);
    views_.showModifierSlotButtons(false);
    // No view is open afterwards, so "Accept Challenge" must not be left standing alone either.
    model_.hide("cmdAcceptChal");

    // The new hero is in no file yet, and has nothing to save until it is changed.
    file_.clear();
    saved_ = currentCharacter();
    refreshTitle();
}

}  // namespace chargen
