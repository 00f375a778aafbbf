#include "core/modifier_rules.h"

#include <limits>
#include <optional>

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

bool fits16(std::int64_t n) {
    return n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
}

template <typename Slots, typename Pred>
int countSlots(const Slots& slots, Pred pred) {
    int count = 0;
    for (const auto& item : slots) {
        count += pred(item) ? 1 : 0;
    }
    return count;
}

const char* kBadLevel = "The level must be a whole number: please pick one from the list";
const char* kTooLarge = "This modifier's price is too large to be counted: please lower its level";

}  // namespace

ModifierPricing priceModifier(const ModifierPricingInput& in) {
    ModifierPricing out;
    const CharacterState& s = *in.state;
    auto refuse = [&out](const char* message) {
        out = ModifierPricing{};
        out.refused = true;
        out.messages.emplace_back(message);
        return out;
    };
    // The level, read only by the modifiers that use it: an empty text is no level, anything else must be
    // a whole number.
    std::optional<std::int16_t> level;
    if (!in.level.empty()) {
        level = readInt16(in.level);
    }
    std::int64_t number = 0;

    for (const auto& rule : modifierNumberRules()) {
        if (rule.modifier != in.modifier) {
            continue;
        }
        if (in.level.empty()) {
            out.messages.emplace_back("Please select the level");
            break;
        }
        if (!level) {
            return refuse(kBadLevel);
        }
        number = *level + rule.offset;
        for (const auto& option : rule.options) {
            if (in.ticks.isSet(option.control)) {
                number += option.change;
            }
        }
        if (rule.special == ModifierNumberRule::Special::LessForAnimalSenses) {
            number -= countSlots(s.modifiers, [](const ModifierSlot& m) { return m.name == kAnimalSenses; });
        }
        if (rule.special == ModifierNumberRule::Special::LessForStreching) {
            number -= countSlots(s.actions, [](const ActionSlot& a) { return a.name == kStreching; });
        }
        out.showAccept = true;
    }

    if (in.modifier == kArmorPenetration) {
        out.closeCombatLooked = true;
        for (int slot = 1; slot <= kActionSlots; ++slot) {
            if (s.actions(slot).name == kCloseCombat) {
                number = std::int64_t{s.actions(slot).number} + 3;
                out.closeCombatSlot = static_cast<std::int16_t>(slot);
                ++out.closeCombatCount;
            }
        }
        if (out.closeCombatCount != 0) {
            out.showAccept = true;
        } else {
            out.messages.emplace_back("Please purchase close combat first");
        }
    }

    if (in.modifier == kHealingFactor) {
        const bool regular = in.ticks.isSet({"optreg"});
        const bool advanced = in.ticks.isSet({"optadvanced"});
        if (regular || advanced) {
            const auto durability = readInt16(in.durability);
            if (!durability) {
                return refuse(
                    "The Durability level must be a whole number: please pick one in the Abilities view");
            }
            number = *durability + (regular ? 2 : 4);
            out.showAccept = true;
        } else {
            out.messages.emplace_back("Please Selct type of Healing factor");
        }
    }

    if (!fits16(number)) {
        return refuse(kTooLarge);
    }
    out.number = static_cast<std::int16_t>(number);
    if (const auto cost = costForNumber(out.number)) {
        out.cost = *cost;
    }

    for (const auto& price : ownPrices()) {
        if (price.modifier != in.modifier) {
            continue;
        }
        switch (price.kind) {
            case OwnPrice::Kind::Fixed:
                out.cost = static_cast<std::int16_t>(price.cost);
                out.showAccept = true;
                break;
            case OwnPrice::Kind::Choice:
                out.cost = static_cast<std::int16_t>(in.ticks.isSet(price.controls[0].first) ? price.otherCost
                                                                                             : price.cost);
                out.showAccept = true;
                break;
            case OwnPrice::Kind::FirstSelected: {
                bool found = false;
                for (const auto& [control, cost] : price.controls) {
                    if (!found && in.ticks.isSet(control)) {
                        out.cost = static_cast<std::int16_t>(cost);
                        found = true;
                    }
                }
                if (found) {
                    out.showAccept = true;
                } else {
                    out.messages.emplace_back(price.message);
                }
                break;
            }
            case OwnPrice::Kind::PerTicked: {
                int cost = 0;
                for (const auto& entry : price.controls) {
                    cost += in.ticks.isSet(entry.first) ? price.cost : 0;
                }
                out.cost = static_cast<std::int16_t>(cost);
                out.showAccept = out.showAccept || cost != 0;
                break;
            }
            case OwnPrice::Kind::Vision: {
                if (!in.level.empty() && !level) {
                    return refuse(kBadLevel);
                }
                // The price is the level times the visions: a level below 0 would pay the player.
                if (level && *level < 0) {
                    return refuse("The level cannot be below 0: please pick one from the list");
                }
                const int ticked = countSlots(visionReadingOrder(),
                                              [&](std::string_view name) { return in.ticks.isSet({name}); });
                out.visionOptionCount = static_cast<std::int16_t>(ticked);
                const std::int64_t cost = std::int64_t{level.value_or(0)} * ticked;
                if (!fits16(cost)) {
                    return refuse(kTooLarge);
                }
                out.cost = static_cast<std::int16_t>(cost);
                out.showAccept = out.showAccept || ticked != 0;
                break;
            }
        }
    }
    return out;
}

}  // namespace chargen
