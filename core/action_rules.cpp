/*
 * Turns an action with its level, ticked options, advantages and disadvantages into a number N and
 * then a cost. Fixed tables, built on first use and matched by exact text, supply the changes. A
 * one-use pricer runs the steps in order over shared working values: it reads the level and range
 * texts, sums the base and N in 64 bits, checks that they fit 16 bits, compares N with half the
 * base and looks up the cost. A refusal stops the steps after it but keeps what earlier ones put
 * into the result.
 */
#include "core/action_rules.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/cost_table.h"
#include "core/number_text.h"

namespace chargen {

// The action and control texts are lookup keys, compared letter for letter, so a spelling changed
// here alone would no longer match. The number after the name is the offset added to the level,
// and each option carries its own change. The table is built once and never altered, which keeps
// pointers to its rows valid.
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

// Compares the whole text, capitals included, and returns nullptr when no row has it. The pointer
// leads into the static table, so callers neither own nor free it.
const ActionRule* findActionRule(std::string_view action) {
    const auto& rules = actionRules();
    const auto rule = std::ranges::find(rules, action, &ActionRule::action);
    return rule == rules.end() ? nullptr : &*rule;
}

// Only the controls listed for this action are asked about, so ticks belonging to other panels
// have no effect. Changes may be negative: two ticked "Flight" options give -2.
int tickedChange(const std::vector<OptionChange>& options, const OptionTicks& ticks) {
    int change = 0;
    for (const auto& option : options) {
        if (ticks.isSet(option.control)) {
            change += option.change;
        }
    }
    return change;
}

// The texts must equal what the advantage combos hold, because a text found in no row simply adds
// nothing.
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

// The changes are stored as negative numbers, so they are added to N just like the advantages.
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
    return std::ranges::find(list, text) != std::end(list);
}

// B, from the rule of the action; 0 for a text that names no action.
std::int64_t baseNumber(const ActionPricingInput& in, const ActionRule* rule, std::int64_t level) {
    if (rule == nullptr) {
        return 0;
    }
    switch (rule->special) {
        case ActionRule::Special::StealSuperpower:
            // The level was never read for this action, and a base of 0 lets its fixed number pass
            // the half-cost rule: 0 >= 26 is false.
            return 0;
        case ActionRule::Special::Healing: {
            // The first of its options that is ticked, else nothing.
            const auto ticked = std::ranges::find_if(
                rule->options, [&in](const OptionChange& option) { return in.ticks.isSet(option.control); });
            // Order in the rule's option list decides: at level 5 with both options ticked the
            // base is 5 + 1 = 6, not 8. With neither ticked the level is dropped as well and the
            // base is 0.
            return ticked == rule->options.end() ? 0 : level + ticked->change;
        }
        case ActionRule::Special::HuntingTracking:
            // The rule's offset and options are not read here; level 5 with two such modifiers
            // gives 3.
            return level - in.animalSenses;
        case ActionRule::Special::None:
        // The base is worked out as for an ordinary action; what sets this one apart is its range,
        // which workOutNumber handles.
        case ActionRule::Special::Pheromones:
            break;
    }
    // "Drain Energy" at level 5 with "drainimprove1" and "draindeath1" ticked gives 5 + 1 + 3 - 2
    // = 7.
    return level + rule->offset + tickedChange(rule->options, in.ticks);
}

// The sum of the changes of the amounts held by either combo; each amount counts once. The increased
// range is left to the range step.
std::int64_t heldChange(const std::vector<Amount>& amounts, std::string_view first, std::string_view second) {
    std::int64_t change = 0;
    for (const auto& amount : amounts) {
        // Looping over the amounts rather than the combos is what makes a doubled choice count
        // once: "Damage x2" in both combos adds 2, not 4.
        if (amount.text != kIncreasedRange && (first == amount.text || second == amount.text)) {
            change += amount.change;
        }
    }
    return change;
}

// Prices an action step by step; each step that refuses says why and ends the pricing.
class ActionPricer {
  public:
    explicit ActionPricer(const ActionPricingInput& in) : in_(in), steal_(in.action == kStealSuperpower) {
        out_.range = kStartingRange;
    }

    // The order matters. Both texts are read before any sum, and the number is stored before the
    // half-cost rule, so an action refused as too cheap or without a price still reports its N.
    // The result is moved out at the end, so a pricer can be used for one pricing only.
    ActionPricing price() {
        if (readLevel() && readRangeIncrease()) {
            workOutNumber();
            if (storeNumber() && keepsAboveHalf()) {
                lookUpCost();
            }
        }
        return std::move(out_);
    }

  private:
    using Outcome = ActionPricing::Outcome;

    // Returns false every time so that a step can refuse and stop the chain in one statement. The
    // message is appended, so an earlier request for a range increase stays in front of it.
    bool refuse(Outcome outcome, std::string message) {
        out_.outcome = outcome;
        out_.messages.push_back(std::move(message));
        return false;
    }

    // The level guard. A typed level or range that is no whole number is refused before anything is
    // worked out, so no number is stored and no price shown for it.
    bool readLevel() {
        // Its number is fixed, so the level text is not looked at, even if it still reads "Level";
        // level_ stays 0.
        if (steal_) {
            return true;
        }
        // Tested before the text is read as a number, so that a list nobody has touched gets its
        // own outcome and message rather than the one for a bad level.
        if (in_.level == "Level") {
            return refuse(Outcome::NeedsLevel, "Please Select a Level");
        }
        const auto typed = readInt16(in_.level);
        if (!typed) {
            return refuse(Outcome::BadLevel,
                          "The level must be a whole number: please pick one from the list");
        }
        level_ = *typed;
        return true;
    }

    bool readRangeIncrease() {
        // The range text matters only when a combo holds the advantage that uses it; otherwise
        // whatever is left in the box cannot refuse the action. An empty text passes too, leaving
        // rangeIncrease_ unset for addRangeIncreases to notice.
        const bool usesRange = in_.ad1 == kIncreasedRange || in_.ad2 == kIncreasedRange;
        if (!usesRange || in_.range.empty()) {
            return true;
        }
        rangeIncrease_ = readInt16(in_.range);
        // Tests whether a number was read, not its value, so an increase of 0 is accepted.
        if (!rangeIncrease_) {
            return refuse(Outcome::BadRange,
                          "The range increase must be a whole number: please pick one from the list");
        }
        return true;
    }

    // N: the base number, the advantages with the range increase, the disadvantages, and the fixed number
    // of "Steal Superpower".
    void workOutNumber() {
        const auto* rule = findActionRule(in_.action);
        // The range must be set before the increases are added, because they build on it: an
        // increase of 3 makes 1 + 3 = 4 here, against 4 + 3 = 7 for other actions.
        if (rule != nullptr && rule->special == ActionRule::Special::Pheromones) {
            range_ = 1;
        }
        // The base is kept apart from N because the half-cost rule compares the two later.
        base_ = baseNumber(in_, rule, level_);
        number_ = base_ + heldChange(advantageAmounts(), in_.ad1, in_.ad2);
        addRangeIncreases();
        number_ += heldChange(disadvantageAmounts(), in_.dad1, in_.dad2);
        // Replaces the sum, so advantages and disadvantages do not change N for this action. The
        // range keeps its increases, and a request for a missing increase stays in the messages.
        if (steal_) {
            number_ = kStealSuperpowerNumber;
        }
    }

    // "Works at increased Range" adds the range increase to N and to the range, for each combo that
    // holds it.
    void addRangeIncreases() {
        // Unlike heldChange, this counts a doubled choice twice: with an increase of 3 in both
        // combos, N rises by 6 and the range goes from 4 to 10.
        for (const auto held : {in_.ad1, in_.ad2}) {
            if (held != kIncreasedRange) {
                continue;
            }
            // A missing increase is no refusal: the message is recorded, nothing is added and
            // pricing goes on, so a priced result can carry this message.
            if (!rangeIncrease_) {
                out_.messages.emplace_back("Please select range increase");
                continue;
            }
            number_ += *rangeIncrease_;
            range_ += *rangeIncrease_;
        }
    }

    bool storeNumber() {
        // Both values are checked before either is narrowed or stored, so a refusal leaves the
        // result's range at its start value and its number at 0. "Blasting" at level 32767 would
        // make 32769 and is refused here.
        if (!std::in_range<std::int16_t>(number_) || !std::in_range<std::int16_t>(range_)) {
            return refuse(Outcome::OutOfRange,
                          "This action's number is too large to be priced: please lower its level, options "
                          "or range increase");
        }
        out_.range = static_cast<std::int16_t>(range_);
        out_.number = static_cast<std::int16_t>(number_);
        out_.numberWorkedOut = true;
        return true;
    }

    // N must stay above half the base number, halves counted: B / 2 >= N refuses.
    bool keepsAboveHalf() {
        // Doubling N avoids dividing B. With B = 8, N = 4 is refused and N = 5 passes; with B = 7,
        // N = 3 is refused and N = 4 passes. When B is 0 or more, an N of 0 or less is refused
        // here, so only a negative base can bring such an N to the cost lookup.
        if (base_ >= 2 * number_) {
            return refuse(
                Outcome::TooCheap,
                "Please remove disadvantages to make the action cost more then half of its original "
                "cost");
        }
        return true;
    }

    // The last step, so the result of refuse is not needed. The number is already in the result
    // and stays there when no price exists for it.
    void lookUpCost() {
        const auto cost = costForNumber(out_.number);
        if (!cost) {
            refuse(Outcome::NoPrice, "This action's number is " + std::to_string(out_.number) +
                                         ", and only numbers from 1 to 50 have a price: please change its "
                                         "level, options, advantages or disadvantages");
            return;
        }
        out_.cost = *cost;
        out_.outcome = Outcome::Priced;
    }

    // A reference, not a copy: the input and the texts it views must outlive the pricer.
    const ActionPricingInput& in_;
    const bool steal_;
    // The working values are wider than the 16 bits of the result, so the sums can run past that
    // range and be tested in storeNumber instead of overflowing on the way.
    std::int64_t level_ = 0;
    std::optional<std::int16_t> rangeIncrease_;
    std::int64_t range_ = kStartingRange;
    std::int64_t base_ = 0;
    std::int64_t number_ = 0;
    ActionPricing out_;
};

}  // namespace

// Needs the exact catalogue text; any other text gives false.
bool comesWithDoubleDamage(std::string_view action) {
    return contains(kDoubleDamage, action);
}

// False covers both an action outside the list and a text that names no action, so a caller cannot
// tell the two apart.
bool hasNoBonusToTakeAway(std::string_view action) {
    return contains(kNoBonusToTakeAway, action);
}

// The pricer lives only for this expression, so its reference to the input never outlasts the
// call.
ActionPricing priceAction(const ActionPricingInput& in) {
    return ActionPricer(in).price();
}

}  // namespace chargen
