#pragma once

// The action editor and the nine action slots: the editor's lists and option frames, pricing, acceptance,
// and the Add, Edit and Remove buttons.

#include "core/action_rules.h"
#include "core/option_ticks.h"
#include "forms/form_model.h"
#include "forms/presenter.h"

namespace chargen {

// The actions with an option frame, and the frame each shows; every other action has none.
struct ActionPanel {
    std::string_view action;
    ParsedRef frame;
};
const std::vector<ActionPanel>& actionPanels();

// The actions that take a name typed into the name box, and the prompt it starts with.
struct ActionNameBox {
    std::string_view action;
    std::string_view prompt;
};
const std::vector<ActionNameBox>& actionNameBoxes();

class ActionEditor : public Presenter {
  public:
    using Presenter::Presenter;

    // View > Actions
    void ActionsClick();
    void actionClick();
    void ad1Click();
    void ad2Click();
    void dad1Click();
    void dad2Click();
    void cmdAddClick();
    void cmdEditClick();
    void cmdRemoveClick();
    // What Edit does once the user has answered which slot: the card's context menu answers for the user.
    void editFromAnswer(std::string answer);
    // What Remove does to the slot it frees; the card's context menu frees its own.
    void removeSlot(int slot);
    void CompileClick();
    void cmdOKClick();

  private:
    void showActionOptions();
    // The action being edited priced from the editor's inputs and the options as they stand, its messages
    // shown; nothing kept.
    ActionPricing priceEditedAction();
    // What a pricing leaves in the record: the range, the slot's number, and the cost when priced.
    void keepActionPricing(const ActionPricing& priced);
};

}  // namespace chargen
