#pragma once

// The modifier editor and the eight modifier slots: the modifier list, its level list and option panels,
// pricing, acceptance with its questions, and the Add, Edit and Remove buttons.

#include <string>
#include <string_view>
#include <vector>

#include "core/modifier_rules.h"
#include "core/option_ticks.h"
#include "forms/presenter.h"

namespace chargen {

// The modifiers that show a level list or an option panel, and the controls each shows; picking any other
// modifier hides them all but the Healing Factor panel.
struct ModifierPanel {
    std::string_view modifier;
    std::vector<const char*> shows;
};
const std::vector<ModifierPanel>& modifierPanels();
// What picking a modifier without a panel hides.
const std::vector<const char*>& modifierPanelsHidden();

class ModifierEditor : public Presenter {
  public:
    using Presenter::Presenter;

    // View > Modifiers
    void modsClick();
    void ModifierClick();
    void optLuckClick();
    void cmdAddModClick();
    void cmdEditModClick();
    void cmdRemoveModClick();
    // What Edit does once the user has answered which slot: the card's context menu answers for the user.
    void editFromAnswer(std::string answer);
    // What Remove does to the slot it frees; the card's context menu frees its own.
    void removeSlot(int slot);
    void cmdcompilemodClick();
    void cmdAcceptClick();

  private:
    void showModifierPanel();
    // The modifier being edited priced from the editor's inputs and the options as they stand, its
    // messages shown; nothing kept.
    ModifierPricing priceEditedModifier();
    // What a pricing that was not refused leaves in the record and the editor.
    void keepModifierPricing(const ModifierPricing& priced);
    // What accepting a modifier does besides writing its card: the line "Armor Penetration" adds to the
    // close combat action, the message for a choice left out, the prescience question. False when the
    // answer to that question drops the modifier.
    bool askForModifierChoices(const std::string& name, std::string_view levelText, const OptionTicks& ticks);
    bool askPrescienceAction();
};

}  // namespace chargen
