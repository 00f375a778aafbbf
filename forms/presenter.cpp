#include "forms/presenter.h"

#include <stdexcept>
#include <utility>

#include "sheet/character_sheet.h"

namespace chargen {

bool Presenter::totalStaysCountable(std::int16_t costNow, std::int16_t costThen, const std::string& refusal) {
    if (std::in_range<std::int16_t>(totalCostOf(state_) - costNow + costThen)) {
        return true;
    }
    platform_.messageBox(refusal);
    return false;
}

void Presenter::recomputeTotal() {
    // Every handler that raises a cost asks totalStaysCountable first, and no cost is below 0, so the sum
    // always fits here. Should one ever not, the fault is the program's: no total other than the sum is
    // shown.
    const auto total = countableTotalCost(state_);
    if (!total) {
        throw std::logic_error("the total cost was let beyond 16 bits");
    }
    state_.totalCost = *total;
    character_.totalShown = true;
}

}  // namespace chargen
