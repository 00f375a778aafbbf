/*
 * Gives pricing a view of the entered ability texts, and resets the editors' working fields so
 * that they play no part in saving or comparing.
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
    // The parameter is already a copy, so the caller's character keeps its working fields.
    auto& s = character.state;
    s.currentActionSlot = 0;
    s.currentModifierSlot = 0;
    s.currentChallengeSlot = 0;
    s.editChoice.clear();
    s.actionCost = 0;
    s.modifierNumber = 0;
    s.modifierCost = 0;
    s.visionOptionCount = 0;
    return character;
}

}  // namespace chargen
