#pragma once

// How an action is priced: from its level, its ticked options, its advantages and its disadvantages the
// rules work out a whole number, the action number N, which costForNumber turns into red stones.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/option_ticks.h"

namespace chargen {

struct OptionChange {
    OptionControl control;
    int change = 0;  // added to the base number while the option is ticked or selected
};
// The sum of the changes of the options that are ticked or selected.
int tickedChange(const std::vector<OptionChange>& options, const OptionTicks& ticks);

struct ActionRule {
    enum class Special {
        None,
        Healing,          // L + 1 with "Medical", else L + 2 with "Mutant or Magical", else 0
        HuntingTracking,  // L minus one for each "Animal Senses" modifier
        StealSuperpower,  // needs no level; the number is fixed at 13
        Pheromones,       // also sets the range to 1
    };
    std::string_view action;
    int offset = 0;  // the base number is the level plus this
    std::vector<OptionChange> options = {};
    Special special = Special::None;
};

// One row per action of the catalogue, in catalogue order, plus "Enhanced Abilities", which is no
// catalogue entry but is priced when typed.
const std::vector<ActionRule>& actionRules();
const ActionRule* findActionRule(std::string_view action);

struct Amount {
    std::string_view text;
    int change = 0;
};
// The advantages and their changes to N; "Works at increased Range" adds the range increase instead.
const std::vector<Amount>& advantageAmounts();
const std::vector<Amount>& disadvantageAmounts();

inline constexpr std::string_view kIncreasedRange = "Works at increased Range";
inline constexpr std::string_view kStealSuperpower = "Steal Superpower";
inline constexpr int kStealSuperpowerNumber = 13;
inline constexpr int kStartingRange = 4;

// The actions that come with double damage, and those with no bonus that "No Bonus" could take away.
bool comesWithDoubleDamage(std::string_view action);
bool hasNoBonusToTakeAway(std::string_view action);

struct ActionPricingInput {
    std::string_view action;
    std::string_view level;    // the level list's text
    const OptionTicks& ticks;  // the character's options as they stand
    int animalSenses = 0;      // modifier slots holding "Animal Senses"
    std::string_view ad1, ad2, dad1, dad2;
    std::string_view range;  // the text of range1
};

struct ActionPricing {
    enum class Outcome {
        NeedsLevel,  // the level list still shows "Level"
        BadLevel,    // the level text is no whole 16-bit number
        BadRange,    // the range text is neither empty nor a whole number
        OutOfRange,  // a sum left the 16-bit range: nothing can be stored
        TooCheap,    // N is not above half the base number
        NoPrice,     // N is outside 1 to 50, where the cost table has no entry
        Priced,
    };
    Outcome outcome = Outcome::NeedsLevel;
    std::vector<std::string> messages;  // in the order they come up
    std::int16_t range = kStartingRange;
    bool numberWorkedOut = false;  // N is to be stored for the slot (even when refused afterwards)
    std::int16_t number = 0;       // N
    std::int16_t cost = 0;         // when priced
};

// Prices an action the way "Compile Cost of Action" does, step by step: the level guard, the base
// number, the advantages with the range increase, the disadvantages, the fixed number of "Steal
// Superpower", the half-cost rule and the cost table.
ActionPricing priceAction(const ActionPricingInput& input);

}  // namespace chargen
