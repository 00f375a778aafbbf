#pragma once

// How a modifier is priced: fifteen by a number from their level and options, two by a number taken from
// elsewhere in the character, fifteen by a price of their own, and two not at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/action_rules.h"
#include "core/character_state.h"

namespace chargen {

struct ModifierNumberRule {
    enum class Special {
        None,
        LessForAnimalSenses,  // one less for each "Animal Senses" modifier
        LessForStreching,     // one less for each "Streching" action
    };
    std::string_view modifier;
    int offset = 0;  // the number is the level plus this
    std::vector<OptionChange> options = {};
    Special special = Special::None;
};
const std::vector<ModifierNumberRule>& modifierNumberRules();

// The 21 vision check boxes in the order they are read for cards and the sheet.
const std::vector<std::string_view>& visionReadingOrder();

inline constexpr std::string_view kArmorPenetration = "Armor Penetration";
inline constexpr std::string_view kHealingFactor = "Healing Factor";
inline constexpr std::string_view kCloseCombat = "Combat, Close";
inline constexpr std::string_view kAnimalSenses = "Animal Senses";
inline constexpr std::string_view kStreching = "Streching";

struct ModifierPricingInput {
    std::string_view modifier;
    std::string_view level;                 // the text of the modifier's level list
    std::string_view durability;            // the text of the Durability level list
    const OptionTicks& ticks;               // the character's options as they stand
    const CharacterState* state = nullptr;  // slots read by the cross-linked modifiers
};

struct ModifierPricing {
    bool refused = false;  // a typed level or Durability that is no whole number, or a sum beyond 16 bits
    // The level list's text as a whole number; none for an empty text or one that is no whole number.
    std::optional<std::int16_t> level;
    std::vector<std::string> messages;
    bool showAccept = false;
    std::int16_t number = 0;
    std::int16_t cost = 0;
    std::int16_t visionOptionCount = 0;
    bool closeCombatLooked = false;  // "Armor Penetration" looked through the action slots
    std::int16_t closeCombatCount = 0;
    std::int16_t closeCombatSlot = 0;  // meaningful when closeCombatCount is not 0
};

ModifierPricing priceModifier(const ModifierPricingInput& input);

}  // namespace chargen
