#include "forms/record_view.h"

#include "sheet/action_card.h"
#include "sheet/challenge_card.h"
#include "sheet/modifier_card.h"

namespace chargen {

namespace {

// Only what a challenge card is written from.
bool sameChallengeCard(const ChallengeSlot& a, const ChallengeSlot& b) {
    return a.cardChallenge == b.cardChallenge && a.cardValue == b.cardValue && a.cardName == b.cardName;
}

}  // namespace

void RecordView::show(const Record& record, FormModel& model) {
    binding_.show(record, model);
    const auto& state = record.character.state;
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        auto& shown = actionCards_.at(static_cast<std::size_t>(slot - 1));
        if (state.actions(slot).card != shown) {
            shown = state.actions(slot).card;
            model.setCaption({"actionbox", slot}, actionCardText(shown));
        }
    }
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        auto& shown = modifierCards_.at(static_cast<std::size_t>(slot - 1));
        if (state.modifiers(slot).card != shown) {
            shown = state.modifiers(slot).card;
            model.setCaption({"ModifierBox", slot}, modifierCardText(shown));
        }
    }
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        auto& shown = challengeCards_.at(static_cast<std::size_t>(slot - 1));
        if (!sameChallengeCard(state.challenges(slot), shown)) {
            shown = state.challenges(slot);
            model.setCaption({"ChallengeBox", slot}, challengeCard(shown));
        }
    }
}

void RecordView::forgetShownCards() {
    actionCards_ = {};
    modifierCards_ = {};
    challengeCards_ = {};
}

}  // namespace chargen
