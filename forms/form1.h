#pragma once

// The main window: its controls as data, the character record, and every handler of its events, grouped
// in one source file per view (view_menu.cpp, abilities_view.cpp, ...).

#include <string>
#include <string_view>

#include "core/ability_prices.h"
#include "core/action_rules.h"
#include "core/character.h"
#include "core/character_state.h"
#include "core/modifier_rules.h"
#include "forms/form_model.h"
#include "forms/platform.h"
#include "sheet/action_card.h"

namespace chargen {

class Form1 {
  public:
    explicit Form1(Platform& platform);

    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    FormModel& model() { return model_; }
    const FormModel& model() const { return model_; }
    const CharacterState& state() const { return state_; }
    // The whole character: the record of prices and slots with what the user has typed, picked and
    // ticked in the window's boxes, gathered from them as they stand.
    Character record() const;

    // totalCost from the record, written to lbltotal.
    void recomputeTotal();

  private:
    void registerHandlers();
    // Whether the record, as a purchase or an ability pick would leave it, still has a total that fits
    // 16 bits. When it has not, the refusal is shown and the caller must change nothing.
    bool totalStaysCountable(const CharacterState& changed, const std::string& refusal);

    // The view blocks: fixed sets of property writes that several handlers apply.
    void resetActionEditor();
    void resetModifierEditor();
    void hideChallengeEditor();
    void hideAbilitiesView();
    void hideInfoView();
    void showActionCards(bool shown);
    void showModifierCards(bool shown);
    void showChallengeCards(bool shown);
    void showActionSlotButtons(bool shown);
    void showModifierSlotButtons(bool shown);
    void showInfoView();
    void showAbilitiesView();

    // File and Help menus
    void NewClick();
    void PrintClick();
    void QuitClick();
    void HelpClick();
    void AboutClick();

    // View menu
    void infoClick();
    void abilitiesClick();
    void ActionsClick();
    void modsClick();
    void applyViewCommonBlocks();

    // Abilities view: the Click of the five level lists and the two option check boxes. A pick or tick
    // that would take the total beyond 16 bits is put back, with the refusal.
    void recomputeAbilities(const std::string& refusal);
    // The level lists' texts and the two option ticks, as they stand.
    AbilityEntries abilityEntries() const;
    Identity identity() const;

    // Actions: the editor, its slots, its pricing and acceptance.
    void showActionOptions();
    void actionClick();
    void ad1Click();
    void ad2Click();
    void dad1Click();
    void dad2Click();
    void setActionEditorPrompts();
    void cmdAddClick();
    void cmdEditClick();
    void cmdRemoveClick();
    // Empties the slot and its card.
    void freeActionSlot(int slot);
    // The action being edited priced from its lists as they stand and the options the handler gathered,
    // its messages shown; nothing kept.
    ActionPricing priceEditedAction(const OptionTicks& ticks);
    // What a pricing leaves in the record: the range, the slot's number, and the cost when priced.
    void keepActionPricing(const ActionPricing& priced);
    void CompileClick();
    void cmdOKClick();
    // The slot's card into its label; the label is only ever written from the slot.
    void showActionCard(int slot);

    // Modifiers: the editor, its slots, its pricing and acceptance.
    void showModifierPanel();
    void ModifierClick();
    void optLuckClick();
    void cmdAddModClick();
    void cmdEditModClick();
    void cmdRemoveModClick();
    // Empties the slot and its card.
    void freeModifierSlot(int slot);
    // The modifier being edited priced from its lists as they stand and the options the handler gathered,
    // its messages shown; nothing kept.
    ModifierPricing priceEditedModifier(const OptionTicks& ticks);
    // What a pricing that was not refused leaves in the record and the editor.
    void keepModifierPricing(const ModifierPricing& priced);
    void cmdcompilemodClick();
    void cmdAcceptClick();
    // What accepting a modifier does besides writing its card: the line "Armor Penetration" adds to the
    // close combat action, the message for a choice left out, the prescience question. False when the
    // answer to that question drops the modifier.
    bool askForModifierChoices(const std::string& name, std::string_view levelText, const OptionTicks& ticks);
    bool askPrescienceAction();
    // The slot's card into its box; the box is only ever written from the slot.
    void showModifierCard(int slot);

    // The two pages of the character sheet.
    void hideEverythingForSheet();
    void page1Click();
    void page2Click();

    // Challenges, from the Info view.
    void showChallengeInputs();
    void cmbChallenge1Click();
    void cmdAcceptChalClick();
    void cmdaddChalClick();
    void cmdEditChalClick();
    void cmdRemoveChalClick();
    // Empties the slot and its card.
    void freeChallengeSlot(int slot);

    Platform& platform_;
    FormModel model_;
    CharacterState state_;
};

}  // namespace chargen
