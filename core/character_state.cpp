/*
 * Sums the costs in 32 bits and narrows the total only once it is known to fit.
 */
#include "core/character_state.h"

#include <utility>

namespace chargen {

std::int32_t totalCostOf(const CharacterState& s) {
    // Eighteen 16-bit costs stay below 600,000 in size, so this sum cannot overflow.
    std::int32_t total = s.abilitiesCost;
    for (const auto& slot : s.actions) {
        total += slot.cost;
    }
    for (const auto& slot : s.modifiers) {
        total += slot.cost;
    }
    return total;
}

std::optional<std::int16_t> countableTotalCost(const CharacterState& s) {
    const auto total = totalCostOf(s);
    if (!std::in_range<std::int16_t>(total)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(total);
}

}  // namespace chargen
