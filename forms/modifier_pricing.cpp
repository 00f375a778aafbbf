// "Compile cost of modifier" prices the modifier being edited; "Accept Modifier" prices it again from
// the editor as it is, stores it in its slot and writes its card.

#include <utility>

#include "core/modifier_rules.h"
#include "core/number_text.h"
#include "core/stones.h"
#include "forms/modifier_editor.h"
#include "sheet/action_card.h"
#include "sheet/modifier_card.h"

namespace chargen {

ModifierPricing ModifierEditor::priceEditedModifier() {
    auto priced = chargen::priceModifier({
        .modifier = inputs_.modifier,
        .level = inputs_.modifierLevel,
        .durability = character_.abilities.durability,
        .ticks = character_.options,
        .state = &state_,
    });
    for (const auto& message : priced.messages) {
        platform_.messageBox(message);
    }
    return priced;
}

void ModifierEditor::keepModifierPricing(const ModifierPricing& priced) {
    state_.modifierCost = priced.cost;
    state_.modifierNumber = priced.number;
    state_.visionOptionCount = priced.visionOptionCount;
    if (priced.closeCombatLooked) {
        state_.closeCombatCount = priced.closeCombatCount;
        if (priced.closeCombatCount != 0) {
            state_.closeCombatSlot = priced.closeCombatSlot;
        }
    }
    if (priced.showAccept) {
        model_.show("cmdAccept");
    }
    model_.setCaption("lblCost", formatStones(state_.modifierCost));
}

void ModifierEditor::cmdcompilemodClick() {
    const auto priced = priceEditedModifier();
    if (!priced.refused) {
        keepModifierPricing(priced);
    }
    model_.show("lblCost");
}

bool ModifierEditor::askForModifierChoices(const std::string& name, std::string_view levelText,
                                           const OptionTicks& ticks) {
    if (name == kArmorPenetration && state_.closeCombatCount != 0) {
        state_.actions(state_.closeCombatSlot).card.lines.emplace_back("Armor Penetration");
    } else if (name == "Toughness" && levelText.empty()) {
        platform_.messageBox("Please select the level");
    } else if (name == kHealingFactor && !ticks.isSet({"optreg"}) && !ticks.isSet({"optadvanced"})) {
        platform_.messageBox("Please Selct type of Healing factor");
    } else if (name == "Prescience" && ticks.isSet({"PrescienceLimited"})) {
        return askPrescienceAction();
    }
    return true;
}

bool ModifierEditor::askPrescienceAction() {
    std::string prompt = "Please select the ability you want limited prescience on";
    for (int k = 1; k <= kActionSlots; ++k) {
        prompt += "\r\n" + std::to_string(k) + ". " + state_.actions(k).name;
    }
    const auto answer = readInt16(platform_.inputBox(prompt));
    // No whole number (an empty answer, Cancel, letters) names no action: the modifier stays bought,
    // without the two lines, and no earlier answer is left to stand for it on the sheet.
    state_.prescienceActionSlot = answer.value_or(0);
    return answer != 0;  // the answer 0 drops the modifier
}

void ModifierEditor::cmdAcceptClick() {
    const int slot = state_.currentModifierSlot;
    // The list can be typed empty after pricing; a slot without a name counts as free, so nothing may be
    // stored under an empty one.
    if (inputs_.modifier.empty()) {
        platform_.messageBox("Please pick a modifier before accepting it");
        return;
    }
    const auto& ticks = character_.options;
    const auto priced = priceEditedModifier();
    if (priced.refused) {
        return;
    }
    const std::string name = inputs_.modifier;
    const std::string levelText = inputs_.modifierLevel;
    // The level list can be typed into; a level that is no whole number cannot be stored. Nor can a cost
    // that takes the total beyond what the program counts.
    const auto level = priced.level;
    if (!levelText.empty() && !level) {
        platform_.messageBox("The level must be a whole number: please pick one from the list");
        return;
    }
    if (!totalStaysCountable(
            std::as_const(state_).modifiers(slot).cost, priced.cost,
            "This modifier would take the character's total cost beyond what can be counted")) {
        return;
    }
    keepModifierPricing(priced);

    auto& stored = state_.modifiers(slot);
    stored.name = name;
    stored.cost = state_.modifierCost;
    if (level) {
        stored.level = *level;
    }
    for (int i = 1; i <= kModifierSlots; ++i) {
        if (!state_.modifiers(i).isFree()) {
            model_.show({"ModifierBox", i});
        }
    }
    // The card is written after the questions, since limited prescience names the action answered.
    if (askForModifierChoices(name, levelText, ticks)) {
        stored.card = acceptedModifierCard(stored, levelText, {.ticks = ticks, .state = state_});
    } else {
        state_.modifiers(slot) = {};
    }
    views_.resetModifierEditor();
    views_.showModifierSlotButtons(true);
    recomputeTotal();
}

}  // namespace chargen
