#include "core/action_rules.h"

#include <limits>

#include "core/cost_table.h"
#include "core/number_text.h"

namespace chargen {

const std::vector<ActionRule>& actionRules() {
    static const std::vector<ActionRule> rules = {
        // clang-format off
        {"Acrobatics", 0, {}},
        {"Astral Travel", 0, {{{"Body", 0}, 2}, {{"Others", 0}, 1}}},
        {"Biocomputing", 3, {}},
        {"Black Ops/Spying", 1, {}},
        {"Blasting", 2, {}},
        {"Buisness Skills", 0, {}},
        {"Charge Objects", 4, {}},
        {"Combat, Close", 0, {}},
        {"Combat, Ranged", 0, {}},
        {"Computers", 0, {{{"comp1"}, 2}}},
        {"Concentration", 3, {}},
        {"Create Illusions", 0, {}},
        {"Drain Energy", 1, {{{"drainimprove1"}, 3}, {{"Drainrange1"}, 2}, {{"Locatedrain1"}, -4}, {{"drainblast1"}, 1}, {{"draindeath1"}, -2}}},
        {"Energy Absorption/Reflection", 5, {}},
        {"Fear", 1, {{{"fearabsorb1"}, 3}}},
        {"Fireworks", 1, {{{"aditionalfire1"}, 1}}},
        {"Flight", 2, {{{"flightcarry1"}, -1}, {{"flightfit1"}, -1}, {{"flightman1"}, -1}, {{"filghtmax1"}, -1}}},
        {"Force Blast", 0, {{{"forceelement1"}, 1}}},
        {"Force Field", 3, {{{"fieldmental1"}, 1}, {{"fieldmagic1"}, 1}, {{"fieldtelekin1"}, -1}}},
        {"Gambling", 0, {}},
        {"General Knowladge", 1, {}},
        {"Genetic Engineering", 6, {{{"geneenhance1"}, -1}, {{"grenelab1"}, 5}}},
        {"Growth", 2, {}},
        {"Healing", 0, {{{"healmed1"}, 1}, {{"healmutant1"}, 2}}, ActionRule::Special::Healing},
        {"Hex-Spheres", 3, {}},
        {"Hunting/Tracking", 0, {}, ActionRule::Special::HuntingTracking},
        {"Inventing", 6, {}},
        {"Invisibility", 2, {}},
        {"Leadership", 0, {}},
        {"Mastery of Element", 0, {{{"masterelementabsorb1"}, 1}, {{"masterelementclose1"}, 2}, {{"masterelementregen1"}, 1}, {{"masterelemntfield1"}, 2}, {{"masterelemtaccumulate1"}, 2}, {{"masterelemtcreate1"}, 1}, {{"masterelemtforce"}, 1}, {{"masterelemtimune1"}, 1}, {{"masterelemttransform1"}, 1}}},
        {"Mastery of Death", 0, {{{"masterdeadcall1"}, 1}, {{"masterdeadread1"}, 1}, {{"masterdeathcom1"}, 1}}},
        {"Mastery of Magnitism", 2, {{{"mastermagabsorb1"}, 1}, {{"mastermagclose1"}, 2}, {{"mastermagregen1"}, 1}, {{"mastermagfield1"}, 2}, {{"mastermagaccumulate1"}, 2}, {{"mastermagcreate1"}, 1}, {{"mastermagblast1"}, 1}, {{"mastermagimune1"}, 1}, {{"mastermagtrans1"}, 1}}},
        {"Manipulate Mutagenic Fields", 7, {}},
        {"Metamorphosis", 6, {{{"metanew1"}, -2}}},
        {"Ninja", 5, {}},
        {"Personalized Actions", 0, {}},
        {"Phase Shift", 2, {}},
        {"Pheromones", 5, {}, ActionRule::Special::Pheromones},
        {"Phoenix Force", 13, {}},
        {"Power Boost", 4, {}},
        {"Power Cosmic", 13, {}},
        {"Psi-Weapon", 3, {}},
        {"Shape Shifting", 3, {}},
        {"Shrink", 1, {{{"shrinkstrength1"}, 1}}},
        {"Social Skills", 0, {}},
        {"Steal Superpower", 0, {}, ActionRule::Special::StealSuperpower},
        {"Streching", 5, {}},
        {"Technology", 1, {}},
        {"Telekenisis", 2, {{{"telekinintel1"}, 2}, {{"telekintelepath1"}, -1}, {{"telekinweaponmod"}, 1}}},
        {"Telepathy", 0, {{{"telepathyastral"}, 1}, {{"Telepathycomm"}, 1}, {{"telepathycontrol"}, 2}, {{"telepathydead"}, 1}, {{"telepathyEmpathy"}, 1}, {{"telepathyintell"}, 2}, {{"telepathymentalblock"}, 1}, {{"telepathymindswap"}, 2}, {{"telepathynoread"}, -1}, {{"telepathyobject"}, 1}, {{"telepathypain"}, 2}, {{"telepathyposses"}, 2}, {{"telepathypsycho"}, 2}, {{"telepathyreflect"}, 2}, {{"telepathyrepair"}, 1}, {{"tlepathybolts"}, 1}, {{"tlepathyeye"}, -1}, {{"telpathylink"}, 1}, {{"Illusions"}, 1}}},
        {"Teleportation", 2, {{{"teleporguest"}, -1}, {{"Teleportbeen"}, -1}, {{"teleportdimension"}, 2}, {{"teleportlimit"}, -1}, {{"teleportnotravel"}, 2}, {{"teleportopen"}, 2}, {{"teleportrealm"}, -1}, {{"teleportstellar"}, 3}, {{"telepotportal"}, 1}, {{"telporttime"}, 6}}},
        {"Thieving", 0, {}},
        {"Tongue/Tail/Tendril Whip", 2, {{{"tongueweapon"}, 1}}},
        {"Unstopable", 3, {}},
        {"Vehicle Operation", 0, {}},
        {"Ventriloquism", 0, {}},
        {"Wall-Crawling/Climbing", 0, {}},
        {"Web-Slinging", 0, {}},
        {"Mastery of Magic", 0, {{{"magigaccumulate"}, 1}, {{"magicincrease"}, 1}}},
        {"Sorcery", 2, {}},
        {"Summoning", 2, {}},
        {"Witchcraft", 2, {}},
        {"Magical Travel", 2, {}},
        {"Enhanced Abilities", 0, {}},
        // clang-format on
    };
    return rules;
}

const ActionRule* findActionRule(std::string_view action) {
    for (const auto& rule : actionRules()) {
        if (rule.action == action) {
            return &rule;
        }
    }
    return nullptr;
}

const std::vector<Amount>& advantageAmounts() {
    static const std::vector<Amount> amounts = {
        {"Extra Ability Bonus/Weapon Modifier", 5},
        {"Area Effect", 3},
        {"Attack Againt Ability+ Defense to Disable", 3},
        {"Attack vs Enemy Ability", 6},
        {"Convertable to human Form", 1},
        {"Damage x2", 2},
        {"Damage x3", 4},
        {"Disables if any Damage Occurs", 5},
        {"Each Aditional Elemtent", 1},
        {"Others Benifit From Power", 3},
        {"Overstrain", 1},
        {"Power Damages or Stuns at will", 1},
        {"Works at increased Range", 0},  // the range increase, for each combo that holds it
    };
    return amounts;
}

const std::vector<Amount>& disadvantageAmounts() {
    static const std::vector<Amount> amounts = {
        {"Action/Modifier doesn't help Friends", -2},
        {"Affect only Non-living substances", -1},
        {"Automatically cause collateral Damage", -1},
        {"Can't be Improved by lines", -2},
        {"Counterattack only, may not initate attack", -2},
        {"No Bonus", -2},
        {"Not Particularly Useful", -1},
        {"One Target Only", -1},
        {"Only in conjunction with other Action/Modifier", -1},
        {"Only used to Save Lives", -1},
        {"Only works in Limbo", -2},
        {"Others not Shielded from Power use", -1},
        {"Power out of control without divice", -2},
        {"Power weaker away from power source", -2},
        {"Stones can't be split between attack/defense", -2},
        {"Takes Extra time to prepar", -2},
    };
    return amounts;
}

namespace {

// clang-format off
constexpr std::string_view kDoubleDamage[] = {"Charge Objects", "Blasting", "Unstopable"};

constexpr std::string_view kNoBonusToTakeAway[] = {
    "Astral Travel", "Black Ops/Spying", "Charge Objects", "Combat, Ranged", "Create Illusions", "Drain Energy",
    "Energy Absorption/Reflection", "Fireworks", "Force Blast", "Force Field", "Growth", "Healing", "Hex-Spheres",
    "Hunting/Tracking", "Invisibility", "Leadership", "Mastery of Element", "Mastery of Death",
    "Mastery of Magnitism", "Personalized Actions", "Phase Shift", "Psi-Weapon", "Shape Shifting", "Shrink",
    "Social Skills", "Streching", "Telekenisis", "Telepathy", "Teleportation", "Tongue/Tail/Tendril Whip",
    "Vehicle Operation", "Ventriloquism", "Wall-Crawling/Climbing", "Web-Slinging", "Mastery of Magic", "Sorcery",
    "Summoning", "Witchcraft", "Magical Travel",
};
// clang-format on

template <std::size_t N>
bool contains(const std::string_view (&list)[N], std::string_view text) {
    for (const auto item : list) {
        if (item == text) {
            return true;
        }
    }
    return false;
}

bool fits16(std::int64_t n) {
    return n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
}

// B, from the rule of the action; 0 for a text that names no action.
std::int64_t baseNumber(const ActionPricingInput& in, const ActionRule* rule, std::int64_t level) {
    if (rule == nullptr) {
        return 0;
    }
    switch (rule->special) {
        case ActionRule::Special::StealSuperpower:
            return 0;
        case ActionRule::Special::Healing:
            for (const auto& option : rule->options) {
                if (in.ticks.isSet(option.control)) {
                    return level + option.change;
                }
            }
            return 0;
        case ActionRule::Special::HuntingTracking:
            return level - in.animalSenses;
        case ActionRule::Special::None:
        case ActionRule::Special::Pheromones:
            break;
    }
    std::int64_t base = level + rule->offset;
    for (const auto& option : rule->options) {
        if (in.ticks.isSet(option.control)) {
            base += option.change;
        }
    }
    return base;
}

}  // namespace

bool comesWithDoubleDamage(std::string_view action) {
    return contains(kDoubleDamage, action);
}

bool hasNoBonusToTakeAway(std::string_view action) {
    return contains(kNoBonusToTakeAway, action);
}

ActionPricing priceAction(const ActionPricingInput& in) {
    ActionPricing out;
    out.range = kStartingRange;
    const bool steal = in.action == kStealSuperpower;

    if (!steal && in.level == "Level") {
        out.outcome = ActionPricing::Outcome::NeedsLevel;
        out.messages.emplace_back("Please Select a Level");
        return out;
    }
    // A typed level or range that is no whole number is refused before anything is worked out, so no
    // number is stored and no price shown for it.
    std::int64_t level = 0;
    if (!steal) {
        const auto typed = readInt16(in.level);
        if (!typed) {
            out.outcome = ActionPricing::Outcome::BadLevel;
            out.messages.emplace_back("The level must be a whole number: please pick one from the list");
            return out;
        }
        level = *typed;
    }
    const bool usesRange = in.ad1 == kIncreasedRange || in.ad2 == kIncreasedRange;
    std::optional<std::int16_t> rangeIncrease;
    if (usesRange && !in.range.empty()) {
        rangeIncrease = readInt16(in.range);
        if (!rangeIncrease) {
            out.outcome = ActionPricing::Outcome::BadRange;
            out.messages.emplace_back(
                "The range increase must be a whole number: please pick one from the list");
            return out;
        }
    }

    const auto* rule = findActionRule(in.action);
    std::int64_t range = kStartingRange;
    if (rule != nullptr && rule->special == ActionRule::Special::Pheromones) {
        range = 1;
    }
    const std::int64_t base = baseNumber(in, rule, level);
    std::int64_t number = base;

    for (const auto& advantage : advantageAmounts()) {
        if (advantage.text != kIncreasedRange && (in.ad1 == advantage.text || in.ad2 == advantage.text)) {
            number += advantage.change;
        }
    }
    for (const auto held : {in.ad1, in.ad2}) {
        if (held != kIncreasedRange) {
            continue;
        }
        if (!rangeIncrease) {
            out.messages.emplace_back("Please select range increase");
            continue;
        }
        number += *rangeIncrease;
        range += *rangeIncrease;
    }
    for (const auto& disadvantage : disadvantageAmounts()) {
        if (in.dad1 == disadvantage.text || in.dad2 == disadvantage.text) {
            number += disadvantage.change;
        }
    }
    if (steal) {
        number = kStealSuperpowerNumber;
    }

    if (!fits16(number) || !fits16(range)) {
        out.outcome = ActionPricing::Outcome::OutOfRange;
        out.messages.emplace_back(
            "This action's number is too large to be priced: please lower its level, options "
            "or range increase");
        return out;
    }
    out.range = static_cast<std::int16_t>(range);
    out.number = static_cast<std::int16_t>(number);
    out.numberWorkedOut = true;

    // N must stay above half the base number, halves counted: B / 2 >= N refuses.
    if (base >= 2 * number) {
        out.outcome = ActionPricing::Outcome::TooCheap;
        out.messages.emplace_back(
            "Please remove disadvantages to make the action cost more then half of its original cost");
        return out;
    }
    const auto cost = costForNumber(out.number);
    if (!cost) {
        out.outcome = ActionPricing::Outcome::NoPrice;
        out.messages.emplace_back(
            "This action's number is " + std::to_string(out.number) +
            ", and only numbers from 1 to 50 have a price: please change its level, options, "
            "advantages or disadvantages");
        return out;
    }
    out.cost = *cost;
    out.outcome = ActionPricing::Outcome::Priced;
    return out;
}

}  // namespace chargen
