/*
 * Builds the card of an accepted modifier: a head with the name, the level if there is one and the
 * cost, then the lines its options call for. optionLines chooses by the modifier's name and reads
 * the ticked options, the counts of related slots or the action chosen for "Prescience". The lines
 * are copied into the card as strings, so a finished card does not follow later changes of the
 * options.
 */
#include "sheet/modifier_card.h"

#include <algorithm>
#include <initializer_list>

#include "core/modifier_rules.h"
#include "core/stones.h"
#include "sheet/action_card.h"

namespace chargen {

namespace {

// The first page of the sheet breaks these same sentences over several lines in its own code, so a
// change of wording has to be made in both places.
constexpr std::string_view kHealRegular =
    "Heal one white stone per hour and regenerate 3 red stones per 2 white per pannel";
constexpr std::string_view kHealAdvanced =
    "Heal one white stone every 2 pannels and regenerate 3 red stones per 2 white per pannel";

// Works on both the modifier and the action slots, as it needs nothing but a name in the slot.
// Slots with the same name add up.
template <typename Slots, typename Named>
int countNamed(const Slots& slots, Named name) {
    return static_cast<int>(
        std::ranges::count_if(slots, [&name](const auto& slot) { return slot.name == name; }));
}

void addTimes(std::vector<std::string>& lines, int times, std::string_view text) {
    for (int i = 0; i < times; ++i) {
        lines.emplace_back(text);
    }
}

// The caption of the first of the controls that is selected; none when none is.
std::vector<std::string> firstSelectedCaption(const OptionTicks& ticks,
                                              std::initializer_list<std::string_view> controls) {
    // The order of the list decides when more than one is selected.
    const auto selected =
        std::ranges::find_if(controls, [&ticks](std::string_view control) { return ticks.isSet({control}); });
    if (selected == controls.end()) {
        return {};
    }
    return {std::string(ticks.caption({*selected}))};
}

std::vector<std::string> healingFactorLines(const OptionTicks& ticks) {
    // The regular type is tested first and wins if both are set. With neither set the card has no
    // lines, and no count is kept as the sheet does.
    if (ticks.isSet({"optreg"})) {
        return {std::string(ticks.caption({"optreg"})), std::string(kHealRegular)};
    }
    if (ticks.isSet({"optadvanced"})) {
        return {std::string(ticks.caption({"optadvanced"})), std::string(kHealAdvanced)};
    }
    return {};
}

// An answer that named no action leaves the slot out of range: the modifier has no lines then.
std::vector<std::string> prescienceLines(const ModifierCardInputs& in) {
    const int action = in.state.prescienceActionSlot;
    // The range check comes before the slot is read, because the number is used as an index in the
    // next line.
    if (in.ticks.isSet({"PrescienceLimited"}) && action >= 1 && action <= kActionSlots) {
        return {"Limited Prescience", "For use with " + in.state.actions(action).name};
    }
    return {};
}

// The lines of the options, for the few modifiers that have lines; the rest have none.
std::vector<std::string> optionLines(std::string_view name, bool hasLevel, const ModifierCardInputs& in) {
    std::vector<std::string> lines;
    auto captionIfSet = [&](std::string_view control) {
        if (const auto* tick = in.ticks.find({control})) {
            lines.emplace_back(tick->caption);
        }
    };
    // The line is repeated for each slot counted: two "Animal Senses" modifiers write it twice.
    if (name == "Reflexive Dodge") {
        // Without a level "Toughness" matches no branch and gets no lines, even when its options
        // are ticked.
        addTimes(lines, countNamed(in.state.modifiers, kAnimalSenses),
                 "1 level less because of Animal Senses");
    } else if (name == "Toughness" && hasLevel) {
        captionIfSet("ToughAP");
        captionIfSet("Tough2x");
        addTimes(lines, countNamed(in.state.actions, kStreching), "1 level less because of stretcing");
    } else if (name == "Bone Weapons") {
        lines = firstSelectedCaption(in.ticks, {"Bone1", "Bone2", "Bone3"});
    } else if (name == "Claws") {
        captionIfSet("clawretract");
    } else if (name == kHealingFactor) {
        lines = healingFactorLines(in.ticks);
    } else if (name == "Invulnerability") {
        for (const auto* kind : {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical",
                                 "InvulnerabilityEnergy"}) {
            captionIfSet(kind);
        }
    } else if (name == "Prescience") {
        lines = prescienceLines(in);
    } else if (name == "Reconstitute Self") {
        captionIfSet("ReconstituteNext");
    } else if (name == "Vision, Enhanced") {
        for (const auto vision : visionReadingOrder()) {
            captionIfSet(vision);
        }
    }
    return lines;
}

}  // namespace

ModifierCard acceptedModifierCard(const ModifierSlot& slot, std::string_view levelText,
                                  const ModifierCardInputs& in) {
    ModifierCard card{.head = slot.name, .lines = {}};
    // With no level the spaces are left out too, unlike the action card's header. "Claws" without
    // a level is followed directly by the line break.
    if (!levelText.empty()) {
        card.head += "      ";
        card.head += levelText;
    }
    card.head += kLineBreak;
    card.head += formatCardStones(slot.cost);
    card.head += kLineBreak;
    // Having a level means that the text is not empty, so a typed "0" counts as one.
    card.lines = optionLines(slot.name, !levelText.empty(), in);
    return card;
}

// Laid out like an action card: the head ends in a break and the first line opens with another,
// which leaves one empty line between them.
std::string modifierCardText(const ModifierCard& card) {
    std::string text = card.head;
    for (const auto& line : card.lines) {
        appendCardLine(text, line);
    }
    return text;
}

}  // namespace chargen
