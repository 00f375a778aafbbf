#pragma once

// What the five abilities cost, in red stones, from their level texts and the two ability options.

#include <cstdint>
#include <string_view>

namespace chargen {

enum class Ability { Intelligence, Strength, Agility, Speed, Durability };

inline constexpr int kLowestAbilityLevel = 1;
inline constexpr int kHighestAbilityLevel = 12;

// The price of one ability at a level; 0 for a level outside 1 to 12. Durability costs three times as much.
std::int16_t abilityPrice(Ability ability, int level);

struct AbilityLevels {
    std::string_view intelligence;
    std::string_view strength;
    std::string_view agility;
    std::string_view speed;
    std::string_view durability;
    bool specialIntelligence = false;  // "Special Inteligence option": Intelligence costs double
    bool speedForOrder = false;        // "Speed for order of actions": one white stone more for Speed
};

struct AbilityCosts {
    std::int16_t intelligence = 0;
    std::int16_t strength = 0;
    std::int16_t agility = 0;
    std::int16_t speed = 0;
    std::int16_t durability = 0;
    std::int16_t total = 0;  // the five above, options included

    bool operator==(const AbilityCosts&) const = default;
};

// A level text that is not a whole number from 1 to 12 ("13", "2.5", "", "five") prices its ability at 0.
AbilityCosts priceAbilities(const AbilityLevels& levels);

}  // namespace chargen
