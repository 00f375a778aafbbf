// The Abilities view: the five level lists and the two options price every ability again on each pick
// or tick, from the record's ability entries as they are now (a level typed but not picked is read too).

#include "forms/abilities_view.h"
#include "core/ability_prices.h"
#include "core/stones.h"

namespace chargen {

void AbilitiesView::recomputeAbilities(const std::string& refusal) {
    const auto costs = priceAbilities(character_.abilities.levels());
    if (!totalStaysCountable(state_.abilitiesCost, costs.total, refusal)) {
        model_.putBackUserInput();
        return;
    }
    state_.intelligenceCost = costs.intelligence;
    state_.strengthCost = costs.strength;
    state_.agilityCost = costs.agility;
    state_.speedCost = costs.speed;
    state_.durabilityCost = costs.durability;
    state_.abilitiesCost = costs.total;

    const std::pair<const char*, std::int16_t> labels[] = {
        {"lblintcost", costs.intelligence},  {"lblagilitycost", costs.agility}, {"lblspeedcost", costs.speed},
        {"lblstrengthcost", costs.strength}, {"lbldurcost", costs.durability},
    };
    for (const auto& [label, cost] : labels) {
        model_.show(label);
        model_.setCaption(label, formatAbilityStones(cost));
    }
    model_.setCaption("lblCost", formatStones(state_.abilitiesCost));
    recomputeTotal();
}

void AbilitiesView::abilitiesClick() {
    views_.applyViewCommonBlocks();
    views_.showAbilitiesView();
    views_.hideInfoView();
    model_.show("lblcharactercost");
    model_.show("lblCost");
    model_.setCaption("lblCost", formatStones(state_.abilitiesCost));
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

}  // namespace chargen
