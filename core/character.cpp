/*
 * Lends the ability texts to pricing, and separates what a file keeps of a character from the
 * editors' working fields, which one function resets and the comparison leaves out.
 */
#include "core/character.h"

namespace chargen {

AbilityLevels AbilityEntries::levels() const {
    return {
        .intelligence = intelligence,
        .strength = strength,
        .agility = agility,
        .speed = speed,
        .durability = durability,
        .specialIntelligence = specialIntelligence,
        .speedForOrder = speedForOrder,
    };
}

Character withoutWorkingFields(Character character) {
    // Assigning through the base reference resets that part of the state alone; filed figures and
    // slots stay.
    static_cast<WorkingFields&>(character.state) = {};
    return character;
}

namespace {

template <typename Slot, int Count>
bool sameSlots(const SlotArray<Slot, Count>& a, const SlotArray<Slot, Count>& b) {
    for (int slot = 1; slot <= Count; ++slot) {
        // Differing stamps prove nothing: a slot handed out but left unchanged has a new stamp, so
        // its contents decide.
        if (!a.sameSlot(slot, b) && a(slot) != b(slot)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool sameFiledCharacter(const Character& a, const Character& b) {
    // The members are listed by hand: one added to Character but not here would differ unnoticed.
    return a.identity == b.identity && a.abilities == b.abilities && a.nameBox == b.nameBox &&
           a.totalShown == b.totalShown && (a.options.sameTicks(b.options) || a.options == b.options) &&
           static_cast<const FiledFigures&>(a.state) == static_cast<const FiledFigures&>(b.state) &&
           sameSlots(a.state.actions, b.state.actions) && sameSlots(a.state.modifiers, b.state.modifiers) &&
           sameSlots(a.state.challenges, b.state.challenges);
}

}  // namespace chargen
