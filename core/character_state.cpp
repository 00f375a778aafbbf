#include "core/character_state.h"

namespace chargen {

std::int32_t totalCostOf(const CharacterState& s) {
    std::int32_t total = s.abilitiesCost;
    for (const auto cost : s.actionCosts) {
        total += cost;
    }
    for (const auto cost : s.modifierCosts) {
        total += cost;
    }
    return total;
}

}  // namespace chargen
