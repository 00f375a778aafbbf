// "Compile Cost of Action" prices the action being edited; "Accept Action" prices it again from the
// editor as it is, stores it in its slot and writes its card.

#include <utility>

#include "core/action_rules.h"
#include "core/number_text.h"
#include "core/stones.h"
#include "forms/action_editor.h"
#include "sheet/action_card.h"

namespace chargen {

namespace {

bool chosen(const std::string& text, std::string_view prompt) {
    return !text.empty() && text != prompt;
}

}  // namespace

ActionPricing ActionEditor::priceEditedAction() {
    auto priced = priceAction({
        .action = inputs_.action,
        .level = inputs_.level,
        .ticks = character_.options,
        .animalSenses = animalSensesCount(state_),
        .ad1 = inputs_.advantage1,
        .ad2 = inputs_.advantage2,
        .dad1 = inputs_.disadvantage1,
        .dad2 = inputs_.disadvantage2,
        .range = inputs_.range1,
    });
    for (const auto& message : priced.messages) {
        platform_.messageBox(message);
    }
    return priced;
}

void ActionEditor::keepActionPricing(const ActionPricing& priced) {
    state_.actionRange = priced.range;
    if (priced.numberWorkedOut) {
        state_.actions(state_.currentActionSlot).number = priced.number;
    }
    if (priced.outcome == ActionPricing::Outcome::Priced) {
        state_.actionCost = priced.cost;
    }
}

void ActionEditor::CompileClick() {
    const auto priced = priceEditedAction();
    keepActionPricing(priced);
    using Outcome = ActionPricing::Outcome;
    const bool workedOut = priced.outcome != Outcome::NeedsLevel && priced.outcome != Outcome::BadLevel &&
                           priced.outcome != Outcome::BadRange;
    if (workedOut && inputs_.action == kStealSuperpower) {
        model_.hide("ad1");
        model_.hide("dad1");
    }
    if (priced.outcome != Outcome::Priced) {
        return;
    }
    model_.show("cmdOK");
    model_.setCaption("lblCost", formatStones(state_.actionCost));
}

void ActionEditor::cmdOKClick() {
    const int slot = state_.currentActionSlot;
    const std::string name = inputs_.action;
    const std::string levelText = inputs_.level;
    const bool steal = name == kStealSuperpower;
    // The lists can be typed into after pricing. A slot without a name counts as free, so nothing may be
    // stored under an empty one; nor a level that is no whole number.
    if (name.empty()) {
        platform_.messageBox("Please pick an action before accepting it");
        return;
    }
    const auto level = readInt16(levelText);
    if (!steal && !level) {
        platform_.messageBox("The level must be a whole number: please pick one from the list");
        return;
    }
    // The price shown came from the editor as it was at the last Compile; a level typed over or an
    // option changed since would be stored at the old price. So the action is priced again as it stands.
    const auto priced = priceEditedAction();
    if (priced.outcome != ActionPricing::Outcome::Priced) {
        return;
    }
    if (!totalStaysCountable(
            std::as_const(state_).actions(slot).cost, priced.cost,
            "This action would take the character's total cost beyond what can be counted")) {
        return;
    }
    keepActionPricing(priced);

    state_.actions(slot).name = name;
    state_.actions(slot).cost = state_.actionCost;
    if (!steal) {
        state_.actions(slot).level = *level;
    }

    // All four choices are written every time, empty where none is chosen, so a choice taken back while
    // editing does not stay stored and come back at the next Edit.
    const auto& ad1 = inputs_.advantage1;
    const auto& ad2 = inputs_.advantage2;
    const auto& dad1 = inputs_.disadvantage1;
    const auto& dad2 = inputs_.disadvantage2;
    const bool firstAdvantage = chosen(ad1, "Select Advantage");
    const bool secondAdvantage = firstAdvantage && chosen(ad2, "Select Advantage");
    const bool firstDisadvantage = chosen(dad1, "Select Disadvantage");
    const bool secondDisadvantage = firstDisadvantage && chosen(dad2, "Select Disadvantage");
    auto& stored = state_.actions(slot);
    stored.advantage1 = firstAdvantage ? ad1 : "";
    stored.advantage2 = secondAdvantage ? ad2 : "";
    stored.disadvantage1 = firstDisadvantage ? dad1 : "";
    stored.disadvantage2 = secondDisadvantage ? dad2 : "";
    // The extra lines read the options priced above, and the name box, the range and the "Animal Senses"
    // modifiers as they are now.
    stored.card = acceptedActionCard(stored, levelText, actionCardInputs(character_));

    for (int i = 1; i <= kActionSlots; ++i) {
        if (!state_.actions(i).isFree()) {
            model_.show({"actionbox", i});
        }
    }
    views_.resetActionEditor();
    model_.setCaption("lblCost", "");
    views_.showActionSlotButtons(true);
    recomputeTotal();
}

}  // namespace chargen
