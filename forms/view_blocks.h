#pragma once

// The view blocks: fixed sets of writes that open and close the views, shared by the presenters of the
// main window. A handler applying a block may write some of the same controls again afterwards; the last
// write wins. The editors' prompts are written into the record, whose inputs the boxes show.

#include "forms/form_model.h"
#include "forms/record.h"

namespace chargen {

class ViewBlocks {
  public:
    ViewBlocks(FormModel& model, EditorInputs& inputs) : model_(model), inputs_(inputs) {}

    void resetActionEditor();
    void setActionEditorPrompts();
    void resetModifierEditor();
    void hideChallengeEditor();
    void hideAbilitiesView();
    void showAbilitiesView();
    void hideInfoView();
    void showInfoView();
    void showActionCards(bool shown);
    void showModifierCards(bool shown);
    void showChallengeCards(bool shown);
    void showActionSlotButtons(bool shown);
    void showModifierSlotButtons(bool shown);
    // What every View command does before showing its own controls: both editors closed and reset, the
    // challenge editor and its acceptance hidden, no card, no sheet, no slot buttons. The View commands
    // change only controls, no field of the record and no price: leaving an editor this way abandons
    // what was being edited, and the slots keep their contents.
    void applyViewCommonBlocks();

  private:
    FormModel& model_;
    EditorInputs& inputs_;
};

}  // namespace chargen
