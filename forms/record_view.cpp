/*
 * Brings the main window up to date with the record while writing only what changed. The view
 * keeps copies of the ticks, slots, total and budget it last put on screen; show compares the
 * record with them, writes the differences and renews the copies. forgetShown sets the copies back
 * to their opening values, so it has to follow a reset of the controls and come before the next
 * show.
 */
#include "forms/record_view.h"

#include <utility>

#include "forms/stone_budget.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"
#include "sheet/character_sheet.h"
#include "sheet/modifier_card.h"

namespace chargen {

namespace {

// Only what a challenge card is written from.
bool sameChallengeCard(const ChallengeSlot& a, const ChallengeSlot& b) {
    return a.cardChallenge == b.cardChallenge && a.cardValue == b.cardValue && a.cardName == b.cardName;
}

// Each slot whose card may have changed since it was shown: its box is written when the card did.
template <typename Slot, int Count, typename Same, typename Text>
void showCards(const SlotArray<Slot, Count>& slots, SlotArray<Slot, Count>& shown, FormModel& model,
               std::string_view box, Same same, Text text) {
    for (int slot = 1; slot <= Count; ++slot) {
        if (slots.sameSlot(slot, shown)) {
            continue;
        }
        // A slot can change in fields its card is not written from, so the cards are compared
        // before the caption is written.
        if (!same(slots(slot), std::as_const(shown)(slot))) {
            model.setCaption({box, slot}, text(slots(slot)));
        }
        // Copied even when the card came out the same, so that the next show can pass this slot
        // over.
        shown.copySlot(slot, slots);
    }
}

}  // namespace

void RecordView::show(const Record& record, FormModel& model) {
    binding_.showTexts(record, model);
    const auto& character = record.character;
    if (!character.options.sameTicks(ticks_)) {
        binding_.showTicks(character.options, model);
        ticks_ = character.options;
    }
    const auto& state = character.state;
    showCards(
        state.actions, actions_, model, "actionbox",
        [](const ActionSlot& a, const ActionSlot& b) { return a.card == b.card; },
        [](const ActionSlot& s) { return actionCardText(s.card); });
    showCards(
        state.modifiers, modifiers_, model, "ModifierBox",
        [](const ModifierSlot& a, const ModifierSlot& b) { return a.card == b.card; },
        [](const ModifierSlot& s) { return modifierCardText(s.card); });
    showCards(state.challenges, challenges_, model, "ChallengeBox", sameChallengeCard,
              [](const ChallengeSlot& s) { return challengeCard(s); });
    // The budget line reads the total as well, so a change in one of the three values rewrites
    // both labels.
    if (character.totalShown != totalShown_ || state.totalCost != total_ || state.budget != budget_) {
        totalShown_ = character.totalShown;
        total_ = state.totalCost;
        budget_ = state.budget;
        model.setCaption("lbltotal", totalShown_ ? totalLine(state) : "");
        model.setVisible("lblbudget", budget_ != 0);
        model.setCaption("lblbudget", budget_ != 0 ? budgetLine(character) : "");
    }
}

void RecordView::forgetShown() {
    // Never-changed values, as the window opens: any record that holds more is shown again.
    ticks_ = {};
    // These three stand for an empty total line and no budget label; a record in that same state
    // causes no write to either.
    totalShown_ = false;
    total_ = 0;
    budget_ = 0;
    actions_ = {};
    modifiers_ = {};
    challenges_ = {};
}

}  // namespace chargen
