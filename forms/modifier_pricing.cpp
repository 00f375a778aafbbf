// "Compile cost of modifier" prices the modifier being edited; "Accept Modifier" prices it again from
// the controls as they are, stores it in its slot and writes its card.

#include "core/modifier_rules.h"
#include "core/number_text.h"
#include "core/stones.h"
#include "forms/form1.h"
#include "forms/ticked_options.h"
#include "sheet/action_card.h"

namespace chargen {

ModifierPricing Form1::priceEditedModifier() {
    auto priced = chargen::priceModifier({
        .modifier = model_.text("Modifier"),
        .level = model_.text("cmbModLevel"),
        .durability = model_.text("cmbdur1"),
        .ticks = tickedOptions(model_),
        .state = &state_,
    });
    for (const auto& message : priced.messages) {
        platform_.messageBox(message);
    }
    return priced;
}

void Form1::keepModifierPricing(const ModifierPricing& priced) {
    state_.modifierCost = priced.cost;
    state_.modifierNumber = priced.number;
    state_.visionOptionCount = priced.visionOptionCount;
    if (priced.closeCombatLooked) {
        state_.closeCombatCount = priced.closeCombatCount;
        if (priced.closeCombatCount != 0) {
            state_.closeCombatSlot = priced.closeCombatSlot;
        }
    }
    if (priced.showAccept) {
        model_.show("cmdAccept");
    }
    model_.setCaption("lblCost", formatStones(state_.modifierCost));
}

void Form1::cmdcompilemodClick() {
    const auto priced = priceEditedModifier();
    if (!priced.refused) {
        keepModifierPricing(priced);
    }
    model_.show("lblCost");
}

namespace {

const char* kHealRegular = "Heal one white stone per hour and regenerate 3 red stones per 2 white per pannel";
const char* kHealAdvanced =
    "Heal one white stone every 2 pannels and regenerate 3 red stones per 2 white per pannel";

}  // namespace

std::optional<std::string> Form1::modifierCardExtras(const std::string& name) {
    std::string lines;
    auto add = [&lines](std::string_view text) { appendCardLine(lines, text); };
    auto addCaptionIfSet = [&](const char* control) {
        if (model_.value(control) == 1) {
            add(model_.caption(control));
        }
    };
    const bool hasLevel = !model_.text("cmbModLevel").empty();

    if (name == kArmorPenetration && state_.closeCombatCount != 0) {
        state_.actions(state_.closeCombatSlot).card.lines.emplace_back("Armor Penetration");
        showActionCard(state_.closeCombatSlot);
    } else if (name == "Reflexive Dodge") {
        for (int i = 1; i <= kModifierSlots; ++i) {
            if (state_.modifiers(i).name == kAnimalSenses) {
                add("1 level less because of Animal Senses");
            }
        }
    } else if (name == "Toughness") {
        if (hasLevel) {
            addCaptionIfSet("ToughAP");
            addCaptionIfSet("Tough2x");
            for (int i = 1; i <= kActionSlots; ++i) {
                if (state_.actions(i).name == kStreching) {
                    add("1 level less because of stretcing");
                }
            }
        } else {
            platform_.messageBox("Please select the level");
        }
    } else if (name == "Bone Weapons") {
        for (const auto* option : {"Bone1", "Bone2", "Bone3"}) {
            if (model_.value(option) == 1) {
                add(model_.caption(option));
                break;
            }
        }
    } else if (name == "Claws") {
        addCaptionIfSet("clawretract");
    } else if (name == kHealingFactor) {
        if (model_.value("optreg") == 1) {
            add(model_.caption("optreg"));
            add(kHealRegular);
        } else if (model_.value("optadvanced") == 1) {
            add(model_.caption("optadvanced"));
            add(kHealAdvanced);
        } else {
            platform_.messageBox("Please Selct type of Healing factor");
        }
    } else if (name == "Invulnerability") {
        for (const auto* kind : {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical",
                                 "InvulnerabilityEnergy"}) {
            addCaptionIfSet(kind);
        }
    } else if (name == "Prescience") {
        if (model_.value("PrescienceLimited") == 1) {
            const auto prescience = limitedPrescienceLines();
            if (!prescience) {
                return std::nullopt;
            }
            lines += *prescience;
        }
    } else if (name == "Reconstitute Self") {
        addCaptionIfSet("ReconstituteNext");
    } else if (name == "Vision, Enhanced") {
        for (const auto vision : visionReadingOrder()) {
            if (model_.value(vision) == 1) {
                add(model_.caption(vision));
            }
        }
    }
    return lines;
}

std::optional<std::string> Form1::limitedPrescienceLines() {
    std::string prompt = "Please select the ability you want limited prescience on";
    for (int k = 1; k <= kActionSlots; ++k) {
        prompt += "\r\n" + std::to_string(k) + ". " + state_.actions(k).name;
    }
    const auto answer = readInt16(platform_.inputBox(prompt));
    // No whole number (an empty answer, Cancel, letters) names no action: the modifier stays bought,
    // without the two lines, and no earlier answer is left to stand for it on the sheet.
    state_.prescienceActionSlot = answer.value_or(0);
    if (answer == 0) {
        return std::nullopt;  // the answer 0 drops the modifier
    }
    if (!answer || *answer < 1 || *answer > kActionSlots) {
        return std::string();
    }
    std::string lines;
    appendCardLine(lines, "Limited Prescience");
    appendCardLine(lines, "For use with " + state_.actions(*answer).name);
    return lines;
}

void Form1::cmdAcceptClick() {
    const int slot = state_.currentModifierSlot;
    // The list can be typed empty after pricing; a slot without a name counts as free, so nothing may be
    // stored under an empty one.
    if (model_.text("Modifier").empty()) {
        platform_.messageBox("Please pick a modifier before accepting it");
        return;
    }
    const auto priced = priceEditedModifier();
    if (priced.refused) {
        return;
    }
    const std::string name = model_.text("Modifier");
    const std::string levelText = model_.text("cmbModLevel");
    // The level list can be typed into; a level that is no whole number cannot be stored. Nor can a cost
    // that takes the total beyond what the program counts.
    const auto level = readInt16(levelText);
    if (!levelText.empty() && !level) {
        platform_.messageBox("The level must be a whole number: please pick one from the list");
        return;
    }
    CharacterState changed = state_;
    changed.modifiers(slot).cost = priced.cost;
    if (!totalStaysCountable(
            changed, "This modifier would take the character's total cost beyond what can be counted")) {
        return;
    }
    keepModifierPricing(priced);

    state_.modifiers(slot).name = name;
    state_.modifiers(slot).cost = state_.modifierCost;
    std::string card = name;
    if (level) {
        state_.modifiers(slot).level = *level;
        card += "      " + levelText;
    }
    card += kLineBreak;
    card += formatCardStones(state_.modifiers(slot).cost);
    card += kLineBreak;
    model_.setCaption({"ModifierBox", slot}, card);
    for (int i = 1; i <= kModifierSlots; ++i) {
        if (!state_.modifiers(i).isFree()) {
            model_.show({"ModifierBox", i});
        }
    }
    if (const auto extras = modifierCardExtras(name)) {
        model_.appendCaption({"ModifierBox", slot}, *extras);
    } else {
        freeModifierSlot(slot);
    }
    resetModifierEditor();
    showModifierSlotButtons(true);
    recomputeTotal();
}

}  // namespace chargen
