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

}  // namespace chargen
