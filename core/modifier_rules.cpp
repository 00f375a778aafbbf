#include "core/modifier_rules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/cost_table.h"
#include "core/number_text.h"

namespace chargen {

const std::vector<ModifierNumberRule>& modifierNumberRules() {
    using S = ModifierNumberRule::Special;
    static const std::vector<ModifierNumberRule> rules = {
        // clang-format off
        {"Animal Senses", 0},
        {"Claws", 4, {{{"clawretract"}, 1}}},
        {"Defense, Energy", 0},
        {"Defense, Magical", 0},
        {"Defense, Mental", 0},
        {"Luck, Personal", 6, {{{"Luckbalance"}, -1}, {{"LuckBackfire"}, -1}}},
        {"Pyscho-Centric Power Template", 5},
        {"Radar Sense", 2},
        {"Reflexive Dodge", 3, {}, S::LessForAnimalSenses},
        {"Sense Mutants", 2},
        {"Sonar Sense", 0},
        {"Suppress Mutant Power", 9, {{{"SuppressFriends"}, 3}, {{"SuppressPermanant"}, 5}, {{"SuppressRestore"}, 1}}},
        {"Targeting", 4},
        {"Toughness", 3, {{{"ToughAP"}, 1}, {{"Tough2x"}, 1}}, S::LessForStreching},
        {"Wealth", 0},
        // clang-format on
    };
    return rules;
}

const std::vector<std::string_view>& visionReadingOrder() {
    static const std::vector<std::string_view> order = {
        "VisAura",    "VisBlind", "VisDark", "VisDimensions", "VisElect", "VisEnergy", "VisFog",
        "VisGas",     "VisInfra", "VisLife", "VisMag",        "VisMicro", "VisPhased", "VisPher",
        "VisPsionic", "VisSonic", "Vistele", "VisUV",         "VisWater", "VisWave",   "VisX",
    };
    return order;
}

namespace {

// A price of the modifier's own, replacing the table price.
struct OwnPrice {
    enum class Kind {
        Fixed,          // always `cost`
        Choice,         // `cost`, or `otherCost` while `controls[0]` is ticked
        FirstSelected,  // the cost paired with the first selected option button, else a message
        PerTicked,      // `cost` for each ticked check box of `controls`
        Vision,         // the level times the number of ticked vision check boxes
    };
    std::string_view modifier;
    Kind kind = Kind::Fixed;
    int cost = 0;
    int otherCost = 0;
    std::vector<std::pair<OptionControl, int>> controls = {};
    std::string_view message = {};
};

const std::vector<OwnPrice>& ownPrices() {
    using K = OwnPrice::Kind;
    static const std::vector<OwnPrice> prices = {
        // clang-format off
        {"Adamantium Skeleton", K::Fixed, 9},
        {"Bone Weapons", K::FirstSelected, 0, 0, {{{"Bone1"}, 9}, {{"Bone2"}, 15}, {{"Bone3"}, 21}}, "Please chose the level of Bone Weapons you want"},
        {"Copy Ability/Action/Modifier", K::Fixed, 90},
        {"Duplicate Self", K::Fixed, 90},
        {"Extended life/Imortality", K::Fixed, 9},
        {"Immovability", K::Fixed, 9},
        {"Invulnerability", K::PerTicked, 60, 0, {{{"InvulnerabilityPhysical"}, 0}, {{"InvulnerabilityMental"}, 0}, {{"InvulnerabilityMagical"}, 0}, {{"InvulnerabilityEnergy"}, 0}}},
        {"Photographic Memory", K::Fixed, 2},
        {"Precognitive Flashes", K::Fixed, 1},
        {"Prescience", K::Choice, 18, 12, {{{"PrescienceLimited"}, 0}}},
        {"Reconstitute Self", K::Choice, 24, 45, {{{"ReconstituteNext"}, 0}}},
        {"Self-Contained Life Form", K::Fixed, 9},
        {"Transform self by touch", K::Fixed, 90},
        {"Transform others by touch", K::Fixed, 45},
        {"Vision, Enhanced", K::Vision},
        // clang-format on
    };
    return prices;
}

// The message of a refused price; no value when the pricing goes on.
using Refusal = std::optional<std::string_view>;

constexpr std::string_view kBadLevel = "The level must be a whole number: please pick one from the list";
constexpr std::string_view kTooLarge =
    "This modifier's price is too large to be counted: please lower its level";
constexpr std::string_view kBadDurability =
    "The Durability level must be a whole number: please pick one in the Abilities view";
constexpr std::string_view kLevelBelowZero = "The level cannot be below 0: please pick one from the list";

template <typename Rows>
const auto* findRow(const Rows& rows, std::string_view modifier) {
    const auto row = std::ranges::find(rows, modifier, &std::ranges::range_value_t<Rows>::modifier);
    return row == std::ranges::end(rows) ? nullptr : &*row;
}

// What a rule's "Special" takes away from the number.
std::int64_t specialReduction(ModifierNumberRule::Special special, const CharacterState& s) {
    switch (special) {
        case ModifierNumberRule::Special::LessForAnimalSenses:
            return std::ranges::count_if(s.modifiers,
                                         [](const ModifierSlot& m) { return m.name == kAnimalSenses; });
        case ModifierNumberRule::Special::LessForStreching:
            return std::ranges::count_if(s.actions, [](const ActionSlot& a) { return a.name == kStreching; });
        case ModifierNumberRule::Special::None:
            break;
    }
    return 0;
}

// Prices one modifier in three steps: its number (by level, or cross-linked to the rest of the character),
// the cost table's price of that number, and the price of its own that some modifiers have instead.
class ModifierPricer {
  public:
    explicit ModifierPricer(const ModifierPricingInput& in) : in_(in), state_(*in.state) {
        // The level, read only by the modifiers that use it: an empty text is no level, anything else must
        // be a whole number.
        if (!in.level.empty()) {
            level_ = readInt16(in.level);
        }
    }

    ModifierPricing price() {
        if (const auto why = work()) {
            ModifierPricing refused;
            refused.refused = true;
            refused.messages.emplace_back(*why);
            refused.level = level_;
            return refused;
        }
        out_.level = level_;
        return out_;
    }

  private:
    Refusal work() {
        if (auto why = numberByLevel()) {
            return why;
        }
        armorPenetrationNumber();
        if (auto why = healingFactorNumber()) {
            return why;
        }
        if (!std::in_range<std::int16_t>(number_)) {
            return kTooLarge;
        }
        out_.number = static_cast<std::int16_t>(number_);
        if (const auto cost = costForNumber(out_.number)) {
            out_.cost = *cost;
        }
        return ownPrice();
    }

    // ---- The number ----

    // The fifteen modifiers of modifierNumberRules: the level, the rule's offset and options, and its
    // special reduction.
    Refusal numberByLevel() {
        const auto* rule = findRow(modifierNumberRules(), in_.modifier);
        if (rule == nullptr) {
            return {};
        }
        if (in_.level.empty()) {
            out_.messages.emplace_back("Please select the level");
            return {};
        }
        if (!level_) {
            return kBadLevel;
        }
        number_ = std::int64_t{*level_} + rule->offset + tickedChange(rule->options, in_.ticks) -
                  specialReduction(rule->special, state_);
        out_.showAccept = true;
        return {};
    }

    // ---- The cross-linked number ----

    // "Armor Penetration": the number of the last "Combat, Close" action plus 3.
    void armorPenetrationNumber() {
        if (in_.modifier != kArmorPenetration) {
            return;
        }
        out_.closeCombatLooked = true;
        for (int slot = 1; slot <= kActionSlots; ++slot) {
            if (state_.actions(slot).name == kCloseCombat) {
                number_ = std::int64_t{state_.actions(slot).number} + 3;
                out_.closeCombatSlot = static_cast<std::int16_t>(slot);
                ++out_.closeCombatCount;
            }
        }
        if (out_.closeCombatCount != 0) {
            out_.showAccept = true;
        } else {
            out_.messages.emplace_back("Please purchase close combat first");
        }
    }

    // "Healing Factor": the Durability level plus 2 (regular) or 4 (advanced).
    Refusal healingFactorNumber() {
        if (in_.modifier != kHealingFactor) {
            return {};
        }
        const bool regular = in_.ticks.isSet({"optreg"});
        const bool advanced = in_.ticks.isSet({"optadvanced"});
        if (!regular && !advanced) {
            out_.messages.emplace_back("Please Selct type of Healing factor");
            return {};
        }
        const auto durability = readInt16(in_.durability);
        if (!durability) {
            return kBadDurability;
        }
        number_ = *durability + (regular ? 2 : 4);
        out_.showAccept = true;
        return {};
    }

    // ---- The price of its own, by kind ----

    Refusal ownPrice() {
        const auto* price = findRow(ownPrices(), in_.modifier);
        if (price == nullptr) {
            return {};
        }
        switch (price->kind) {
            case OwnPrice::Kind::Fixed:
                setCost(price->cost, true);
                return {};
            case OwnPrice::Kind::Choice:
                setCost(in_.ticks.isSet(price->controls[0].first) ? price->otherCost : price->cost, true);
                return {};
            case OwnPrice::Kind::FirstSelected:
                firstSelectedPrice(*price);
                return {};
            case OwnPrice::Kind::PerTicked:
                perTickedPrice(*price);
                return {};
            case OwnPrice::Kind::Vision:
                return visionPrice();
        }
        return {};
    }

    void setCost(std::int64_t cost, bool accept) {
        out_.cost = static_cast<std::int16_t>(cost);
        out_.showAccept = out_.showAccept || accept;
    }

    void firstSelectedPrice(const OwnPrice& price) {
        const auto selected = std::ranges::find_if(
            price.controls, [this](const auto& entry) { return in_.ticks.isSet(entry.first); });
        if (selected == price.controls.end()) {
            out_.messages.emplace_back(price.message);
            return;
        }
        setCost(selected->second, true);
    }

    void perTickedPrice(const OwnPrice& price) {
        const auto ticked = std::ranges::count_if(
            price.controls, [this](const auto& entry) { return in_.ticks.isSet(entry.first); });
        const std::int64_t cost = ticked * price.cost;
        setCost(cost, cost != 0);
    }

    Refusal visionPrice() {
        if (!in_.level.empty() && !level_) {
            return kBadLevel;
        }
        // The price is the level times the visions: a level below 0 would pay the player.
        if (level_ && *level_ < 0) {
            return kLevelBelowZero;
        }
        const auto ticked = std::ranges::count_if(
            visionReadingOrder(), [this](std::string_view name) { return in_.ticks.isSet({name}); });
        out_.visionOptionCount = static_cast<std::int16_t>(ticked);
        const std::int64_t cost = std::int64_t{level_.value_or(0)} * ticked;
        if (!std::in_range<std::int16_t>(cost)) {
            return kTooLarge;
        }
        setCost(cost, ticked != 0);
        return {};
    }

    const ModifierPricingInput& in_;
    const CharacterState& state_;
    std::optional<std::int16_t> level_;
    std::int64_t number_ = 0;
    ModifierPricing out_;
};

}  // namespace

ModifierPricing priceModifier(const ModifierPricingInput& in) {
    return ModifierPricer(in).price();
}

}  // namespace chargen
