/*
 * Turns level texts into ability costs. Each text is read as a whole number and looked up in the
 * cost table by level, unreadable text giving 0; the two options then adjust Intelligence and
 * Speed, and the total is summed last so that it includes them.
 */
#include "core/ability_prices.h"

#include "core/cost_table.h"
#include "core/number_text.h"

namespace chargen {

namespace {

// Durability is priced at three times the ordinary row, which is the start of the action cost table.
constexpr int kDurabilityFactor = 3;
constexpr std::int16_t kSpeedForOrderExtra = 3;

std::int16_t priceOfText(Ability ability, std::string_view levelText) {
    const auto level = readWholeNumber(levelText);
    return level ? abilityPrice(ability, *level) : std::int16_t{0};
}

}  // namespace

std::int16_t abilityPrice(Ability ability, int level) {
    if (level < kLowestAbilityLevel || level > kHighestAbilityLevel) {
        return 0;
    }
    // The dereference relies on the guard above: levels 1 to 12 lie inside the 1 to 50 that the
    // table prices. Widening the level limits past that would break it.
    const std::int16_t ordinary = *costForNumber(level);
    return ability == Ability::Durability ? static_cast<std::int16_t>(ordinary * kDurabilityFactor)
                                          : ordinary;
}

AbilityCosts priceAbilities(const AbilityLevels& levels) {
    AbilityCosts costs;
    costs.intelligence = priceOfText(Ability::Intelligence, levels.intelligence);
    costs.strength = priceOfText(Ability::Strength, levels.strength);
    costs.agility = priceOfText(Ability::Agility, levels.agility);
    costs.speed = priceOfText(Ability::Speed, levels.speed);
    costs.durability = priceOfText(Ability::Durability, levels.durability);
    // Options act on the looked-up price, so an Intelligence of 0 stays 0 when doubled.
    if (levels.specialIntelligence) {
        costs.intelligence = static_cast<std::int16_t>(costs.intelligence * 2);
    }
    if (levels.speedForOrder) {
        costs.speed = static_cast<std::int16_t>(costs.speed + kSpeedForOrderExtra);
    }
    // At most 150 + 75 + 75 + 78 + 225: far inside 16 bits.
    costs.total = static_cast<std::int16_t>(costs.intelligence + costs.strength + costs.agility +
                                            costs.speed + costs.durability);
    return costs;
}

}  // namespace chargen
