#pragma once

// Everything the main window remembers beyond its own controls: costs, the slots of bought things and the
// indexes that tie an editor to a slot. Numbers are 16-bit signed, as the game's rules keep them.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/change_stamp.h"

namespace chargen {

// A fixed number of slots numbered from 1, so handlers say actions(k) for slot k and never do k - 1. Each
// slot carries a stamp that is renewed whenever it is handed out to be changed, so a copy of the array kept
// elsewhere (the history's, the window's) can tell an untouched slot without comparing it.
template <typename T, int Count>
class SlotArray {
  public:
    static constexpr int kCount = Count;

    T& operator()(int slot) {
        const auto at = checked(slot);
        stamps_.at(at).renew();
        return items_.at(at);
    }
    const T& operator()(int slot) const { return items_.at(checked(slot)); }

    auto begin() {
        renewAll();
        return items_.begin();
    }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Whether the slot certainly holds what the same slot of other holds, by their stamps alone.
    bool sameSlot(int slot, const SlotArray& other) const {
        return stamps_.at(checked(slot)).same(other.stamps_.at(checked(slot)));
    }
    // The slot as other holds it, stamp and all.
    void copySlot(int slot, const SlotArray& other) {
        const auto at = checked(slot);
        items_.at(at) = other.items_.at(at);
        stamps_.at(at) = other.stamps_.at(at);
    }

    // The lowest free slot, and the highest taken one; 0 when there is none.
    int firstFree() const {
        for (int slot = 1; slot <= Count; ++slot) {
            if ((*this)(slot).isFree()) {
                return slot;
            }
        }
        return 0;
    }
    int lastTaken() const {
        for (int slot = Count; slot >= 1; --slot) {
            if (!(*this)(slot).isFree()) {
                return slot;
            }
        }
        return 0;
    }

    bool operator==(const SlotArray& other) const { return items_ == other.items_; }

  private:
    static std::size_t checked(int slot) {
        if (slot < 1 || slot > Count) {
            throw std::out_of_range("slot " + std::to_string(slot) + " is not from 1 to " +
                                    std::to_string(Count));
        }
        return static_cast<std::size_t>(slot - 1);
    }
    void renewAll() {
        for (auto& stamp : stamps_) {
            stamp.renew();
        }
    }

    std::array<T, Count> items_{};
    std::array<ChangeStamp, Count> stamps_{};
};

inline constexpr int kActionSlots = 9;
inline constexpr int kModifierSlots = 8;
inline constexpr int kChallengeSlots = 5;

// An action's card as it was written: its opening text (the header, and on acceptance the cost line) and
// the lines added below it, one each. It is kept whole because it shows what was ticked when it was
// written and lines added since, which the slot's other fields cannot tell.
struct ActionCard {
    std::string head;
    std::vector<std::string> lines;

    bool operator==(const ActionCard&) const = default;
};

// A slot is free when it has no name (no text for a challenge). Freeing one assigns the empty slot, so no
// level, number or choice of what was there before can come back with the next purchase.
struct ActionSlot {
    std::string name;
    std::int16_t level = 0;
    std::int16_t cost = 0;
    std::int16_t number = 0;
    std::string advantage1;
    std::string advantage2;
    std::string disadvantage1;
    std::string disadvantage2;
    ActionCard card;

    bool isFree() const { return name.empty(); }
    bool operator==(const ActionSlot&) const = default;
};

// A modifier's card as it was written on acceptance: the name, level and cost lines, then the lines of the
// options ticked and the answers given then. Options changed since do not change it.
struct ModifierCard {
    std::string head;
    std::vector<std::string> lines;

    bool operator==(const ModifierCard&) const = default;
};

struct ModifierSlot {
    std::string name;
    std::int16_t cost = 0;
    std::int16_t level = 0;
    ModifierCard card;

    bool isFree() const { return name.empty(); }
    bool operator==(const ModifierSlot&) const = default;
};

struct ChallengeSlot {
    std::string text;
    std::int16_t stones = 0;
    // What the card was last written from. Picking another challenge or editing the slot leaves the card
    // as it was until the next acceptance, so these are kept apart from the text above.
    std::string cardChallenge;
    std::string cardValue;  // the value list's text as it stood
    std::string cardName;   // the name box's text as it stood

    bool isFree() const { return text.empty(); }
    bool operator==(const ChallengeSlot&) const = default;
};

// The most white stones a budget can hold: the most whose red stones still fit in 16 bits.
inline constexpr int kMostBudgetWhiteStones = 10922;

// The figures of the character that a file keeps, outside the slots.
struct FiledFigures {
    std::int16_t abilitiesCost = 0;
    std::int16_t intelligenceCost = 0;
    std::int16_t strengthCost = 0;
    std::int16_t agilityCost = 0;
    std::int16_t speedCost = 0;
    std::int16_t durabilityCost = 0;
    std::int16_t actionRange = 0;
    std::int16_t closeCombatCount = 0;
    std::int16_t closeCombatSlot = 0;
    std::int16_t prescienceActionSlot = 0;
    std::int16_t totalCost = 0;
    // The table's limit on the total, in red stones like it; 0 when there is none.
    std::int16_t budget = 0;

    bool operator==(const FiledFigures&) const = default;
};

// The editors' working fields: the slot an editor has open, the last edit choice, the prices and counts of
// the editor's last pricing. A file keeps none of them; Open and New Character leave them as they are.
struct WorkingFields {
    std::int16_t actionCost = 0;
    std::int16_t modifierNumber = 0;
    std::int16_t modifierCost = 0;
    std::int16_t visionOptionCount = 0;
    std::int16_t currentActionSlot = 0;
    std::int16_t currentModifierSlot = 0;
    std::int16_t currentChallengeSlot = 0;
    std::string editChoice;

    bool operator==(const WorkingFields&) const = default;
};

// The record's numbers and its one text outside the slots.
struct StateFigures : FiledFigures, WorkingFields {
    bool operator==(const StateFigures&) const = default;
};

struct CharacterState : StateFigures {
    SlotArray<ActionSlot, kActionSlots> actions;
    SlotArray<ModifierSlot, kModifierSlots> modifiers;
    SlotArray<ChallengeSlot, kChallengeSlots> challenges;

    bool operator==(const CharacterState&) const = default;
};

// One field of every slot, as its own array: the record is printed and compared field by field
// ("actionCosts"), each field an array over the slots.
template <typename Slot, int Count, typename Field>
SlotArray<Field, Count> column(const SlotArray<Slot, Count>& slots, Field Slot::*field) {
    SlotArray<Field, Count> out;
    for (int slot = 1; slot <= Count; ++slot) {
        out(slot) = slots(slot).*field;
    }
    return out;
}

// Calls visit(name, field) for every field of the record, in the order above, so that tools can print and
// compare the record without a second list of its fields. The slot fields are copies, one array a field,
// so a visitor reads the record and cannot change it.
template <typename Visitor>
void forEachField(const CharacterState& s, Visitor&& visit) {
    visit("abilitiesCost", s.abilitiesCost);
    visit("intelligenceCost", s.intelligenceCost);
    visit("strengthCost", s.strengthCost);
    visit("agilityCost", s.agilityCost);
    visit("speedCost", s.speedCost);
    visit("durabilityCost", s.durabilityCost);
    visit("actionCost", s.actionCost);
    visit("actionRange", s.actionRange);
    visit("modifierNumber", s.modifierNumber);
    visit("modifierCost", s.modifierCost);
    visit("visionOptionCount", s.visionOptionCount);
    visit("closeCombatCount", s.closeCombatCount);
    visit("closeCombatSlot", s.closeCombatSlot);
    visit("prescienceActionSlot", s.prescienceActionSlot);
    visit("totalCost", s.totalCost);
    visit("budget", s.budget);
    visit("currentActionSlot", s.currentActionSlot);
    visit("currentModifierSlot", s.currentModifierSlot);
    visit("currentChallengeSlot", s.currentChallengeSlot);
    visit("editChoice", s.editChoice);
    visit("actionNames", column(s.actions, &ActionSlot::name));
    visit("actionLevels", column(s.actions, &ActionSlot::level));
    visit("actionCosts", column(s.actions, &ActionSlot::cost));
    visit("actionNumbers", column(s.actions, &ActionSlot::number));
    visit("actionAdvantage1", column(s.actions, &ActionSlot::advantage1));
    visit("actionAdvantage2", column(s.actions, &ActionSlot::advantage2));
    visit("actionDisadvantage1", column(s.actions, &ActionSlot::disadvantage1));
    visit("actionDisadvantage2", column(s.actions, &ActionSlot::disadvantage2));
    visit("modifierNames", column(s.modifiers, &ModifierSlot::name));
    visit("modifierCosts", column(s.modifiers, &ModifierSlot::cost));
    visit("modifierLevels", column(s.modifiers, &ModifierSlot::level));
    visit("challengeTexts", column(s.challenges, &ChallengeSlot::text));
    visit("challengeStones", column(s.challenges, &ChallengeSlot::stones));
}

// The abilities as last priced plus every action and modifier slot, free or not (a free slot costs 0).
// Challenges are not part of it. Worked out wide, so a caller can tell a sum that leaves 16 bits.
std::int32_t totalCostOf(const CharacterState& s);

// The total as the record keeps it, in 16 bits; nullopt when the sum leaves them. Every purchase and
// ability pick asks this of the record as it would be, and is refused when it gets nullopt.
std::optional<std::int16_t> countableTotalCost(const CharacterState& s);

}  // namespace chargen
