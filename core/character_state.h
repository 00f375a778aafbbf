#pragma once

// Everything the main window remembers beyond its own controls: costs, the slots of bought things and the
// indexes that tie an editor to a slot. Numbers are 16-bit signed, as the game's rules keep them.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace chargen {

// A fixed number of slots numbered from 1, so handlers say actionNames(k) for slot k and never do k - 1.
template <typename T, int Count>
class SlotArray {
  public:
    static constexpr int kCount = Count;

    T& operator()(int slot) { return items_.at(checked(slot)); }
    const T& operator()(int slot) const { return items_.at(checked(slot)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const SlotArray&) const = default;

  private:
    static std::size_t checked(int slot) {
        if (slot < 1 || slot > Count) {
            throw std::out_of_range("slot " + std::to_string(slot) + " is not from 1 to " +
                                    std::to_string(Count));
        }
        return static_cast<std::size_t>(slot - 1);
    }

    std::array<T, Count> items_{};
};

inline constexpr int kActionSlots = 9;
inline constexpr int kModifierSlots = 8;
inline constexpr int kChallengeSlots = 5;

struct CharacterState {
    std::int16_t abilitiesCost = 0;
    std::int16_t intelligenceCost = 0;
    std::int16_t strengthCost = 0;
    std::int16_t agilityCost = 0;
    std::int16_t speedCost = 0;
    std::int16_t durabilityCost = 0;
    std::int16_t actionCost = 0;
    std::int16_t actionRange = 0;
    std::int16_t modifierNumber = 0;
    std::int16_t modifierCost = 0;
    std::int16_t visionOptionCount = 0;
    std::int16_t closeCombatCount = 0;
    std::int16_t closeCombatSlot = 0;
    std::int16_t prescienceActionSlot = 0;
    std::int16_t totalCost = 0;
    std::int16_t currentActionSlot = 0;
    std::int16_t currentModifierSlot = 0;
    std::int16_t currentChallengeSlot = 0;
    std::string editChoice;

    SlotArray<std::string, kActionSlots> actionNames;  // empty: the slot is free
    SlotArray<std::int16_t, kActionSlots> actionLevels;
    SlotArray<std::int16_t, kActionSlots> actionCosts;
    SlotArray<std::int16_t, kActionSlots> actionNumbers;
    SlotArray<std::string, kActionSlots> actionAdvantage1;
    SlotArray<std::string, kActionSlots> actionAdvantage2;
    SlotArray<std::string, kActionSlots> actionDisadvantage1;
    SlotArray<std::string, kActionSlots> actionDisadvantage2;

    SlotArray<std::string, kModifierSlots> modifierNames;  // empty: the slot is free
    SlotArray<std::int16_t, kModifierSlots> modifierCosts;
    SlotArray<std::int16_t, kModifierSlots> modifierLevels;

    SlotArray<std::string, kChallengeSlots> challengeTexts;  // empty: the slot is free
    SlotArray<std::int16_t, kChallengeSlots> challengeStones;

    bool operator==(const CharacterState&) const = default;
};

// Calls visit(name, field) for every field of the record, in the order above, so that tools can print and
// compare the record without a second list of its fields.
template <typename State, typename Visitor>
void forEachField(State& s, Visitor&& visit) {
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
    visit("currentActionSlot", s.currentActionSlot);
    visit("currentModifierSlot", s.currentModifierSlot);
    visit("currentChallengeSlot", s.currentChallengeSlot);
    visit("editChoice", s.editChoice);
    visit("actionNames", s.actionNames);
    visit("actionLevels", s.actionLevels);
    visit("actionCosts", s.actionCosts);
    visit("actionNumbers", s.actionNumbers);
    visit("actionAdvantage1", s.actionAdvantage1);
    visit("actionAdvantage2", s.actionAdvantage2);
    visit("actionDisadvantage1", s.actionDisadvantage1);
    visit("actionDisadvantage2", s.actionDisadvantage2);
    visit("modifierNames", s.modifierNames);
    visit("modifierCosts", s.modifierCosts);
    visit("modifierLevels", s.modifierLevels);
    visit("challengeTexts", s.challengeTexts);
    visit("challengeStones", s.challengeStones);
}

// The abilities as last priced plus every action and modifier slot, free or not (a free slot costs 0).
// Challenges are not part of it. Worked out wide, so a caller can tell a sum that leaves 16 bits.
std::int32_t totalCostOf(const CharacterState& s);

// The total as the record keeps it, in 16 bits; nullopt when the sum leaves them. Every purchase and
// ability pick asks this of the record as it would be, and is refused when it gets nullopt.
std::optional<std::int16_t> countableTotalCost(const CharacterState& s);

}  // namespace chargen
