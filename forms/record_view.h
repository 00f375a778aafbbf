#pragma once

// The one way from the record to the main window, taken after every command: the boxes, lists and options
// take the record's inputs, and each card box the card of its slot.

#include <array>

#include "core/character_state.h"
#include "forms/form_model.h"
#include "forms/record.h"
#include "forms/record_binding.h"

namespace chargen {

class RecordView {
  public:
    explicit RecordView(const FormModel& model) : binding_(model) {}

    const RecordBinding& binding() const { return binding_; }
    // Writes what differs from what the window shows. A card is written again only when its slot's card
    // changed since it was last written, so a command costs what it changed, not what the character holds.
    void show(const Record& record, FormModel& model);
    // The card boxes were emptied behind the record's back (the window put back as it opened): every
    // card is written again at the next show.
    void forgetShownCards();

  private:
    RecordBinding binding_;
    // The cards as last written into their boxes; a box starts empty, as an empty card reads.
    std::array<ActionCard, kActionSlots> actionCards_{};
    std::array<ModifierCard, kModifierSlots> modifierCards_{};
    std::array<ChallengeSlot, kChallengeSlots> challengeCards_{};
};

}  // namespace chargen
