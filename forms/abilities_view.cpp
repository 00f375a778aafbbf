// The Abilities view: the five level lists and the two options price every ability again on each pick
// or tick, from the controls as they are now (a level typed but not picked is read too).

#include "core/ability_prices.h"
#include "core/stones.h"
#include "forms/form1.h"

namespace chargen {

AbilityEntries Form1::abilityEntries() const {
    return {
        .intelligence = model_.text("cmBint1"),
        .strength = model_.text("cmbstrength1"),
        .agility = model_.text("cmbagil1"),
        .speed = model_.text("cmbspeed1"),
        .durability = model_.text("cmbdur1"),
        .specialIntelligence = model_.value("chkint1") == 1,
        .speedForOrder = model_.value("chkspeed1") == 1,
    };
}

void Form1::recomputeAbilities(const std::string& refusal) {
    const auto costs = priceAbilities(abilityEntries().levels());
    CharacterState changed = state_;
    changed.abilitiesCost = costs.total;
    if (!totalStaysCountable(changed, refusal)) {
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

}  // namespace chargen
