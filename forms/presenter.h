#pragma once

// What every presenter of the main window works with: the window model, the record (the character and the
// editors' inputs), the platform for messages and questions, and the view blocks they share. Form1 owns
// all of these and each presenter; a presenter handles the events of its own view. A handler reads and
// writes the record; the window follows it once the command is done.

#include <cstdint>
#include <string>
#include <utility>

#include "core/character_state.h"
#include "forms/form_model.h"
#include "forms/platform.h"
#include "forms/record.h"
#include "forms/view_blocks.h"

namespace chargen {

class Presenter {
  public:
    Presenter(FormModel& model, Record& record, Platform& platform, ViewBlocks& views)
        : model_(model),
          record_(record),
          character_(record.character),
          state_(record.character.state),
          inputs_(record.editors),
          platform_(platform),
          views_(views) {}
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

  protected:
    // Only ever a part of a presenter, never one by itself.
    ~Presenter() = default;

    // Whether the total, with one cost of the record (the abilities', a slot's) replaced by another as a
    // purchase or an ability pick would leave it, still fits 16 bits. When it does not, the refusal is
    // shown and the caller must change nothing.
    bool totalStaysCountable(std::int16_t costNow, std::int16_t costThen, const std::string& refusal);
    // totalCost from the record, written to lbltotal.
    void recomputeTotal();

    // Add: current becomes the lowest free slot. Only the last slot taken refuses it (a free slot below
    // does not count): current is then slot 1 and the refusal is shown. True when the editor may open.
    template <typename Slot, int Count>
    bool takeSlotToAdd(const SlotArray<Slot, Count>& bought, std::int16_t& current,
                       const std::string& refusal) {
        current = 1;
        if (!bought(Count).isFree()) {
            platform_.messageBox(refusal);
            return false;
        }
        current = static_cast<std::int16_t>(bought.firstFree());
        return true;
    }
    // Remove: the highest slot taken, which the caller frees; with none taken, the message says so and
    // 0 comes back.
    template <typename Slot, int Count>
    int lastSlotToFree(const SlotArray<Slot, Count>& bought, const std::string& noneTaken) {
        const int slot = bought.lastTaken();
        if (slot == 0) {
            platform_.messageBox(noneTaken);
        }
        return slot;
    }
    // A slot freed is emptied whole, so nothing of what was there comes back with the next purchase.
    template <typename Slot, int Count>
    static void freeSlot(SlotArray<Slot, Count>& bought, int slot) {
        bought(slot) = {};
    }

    FormModel& model_;
    Record& record_;
    Character& character_;
    CharacterState& state_;  // the character's prices and slots
    EditorInputs& inputs_;
    Platform& platform_;
    ViewBlocks& views_;
};

}  // namespace chargen
