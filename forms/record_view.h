#pragma once

// The one way from the record to the main window, taken after every command: the boxes and lists take the
// record's inputs, the options its ticks, each card box the card of its slot, and the total line the
// total, once there is one to show.

#include "core/character_state.h"
#include "core/option_ticks.h"
#include "forms/form_model.h"
#include "forms/record.h"
#include "forms/record_binding.h"

namespace chargen {

class RecordView {
  public:
    explicit RecordView(const FormModel& model) : binding_(model) {}

    const RecordBinding& binding() const { return binding_; }
    // Writes what differs from what the window shows. The ticks and the cards are looked at only where
    // their stamps say they may have changed since they were last shown, so a command costs what it
    // changed, not what the character holds.
    void show(const Record& record, FormModel& model);
    // The option controls and card boxes were put back as the window opened, behind the record's back:
    // what they show is worked out afresh at the next show.
    void forgetShown();

  private:
    RecordBinding binding_;
    // The total line and the budget beside it as last written: whether it showed the total, and which.
    bool totalShown_ = false;
    std::int16_t total_ = 0;
    std::int16_t budget_ = 0;
    // The ticks and the slots as last shown; at first, an empty character's, as the window opens.
    OptionTicks ticks_;
    SlotArray<ActionSlot, kActionSlots> actions_;
    SlotArray<ModifierSlot, kModifierSlots> modifiers_;
    SlotArray<ChallengeSlot, kChallengeSlots> challenges_;
};

}  // namespace chargen
