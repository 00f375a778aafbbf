/*
 * Works out the two pages of the character sheet and the total line without changing the record.
 * The first page is one long text appended from top to bottom, so the order of the statements is
 * the order on the page, and spaces and line breaks make up its layout. What the text cannot say,
 * the number of "Healing Factor" slots without a type, is returned beside it for the caller to act
 * on. The second page is a fresh array of cards made by the action card code from the same record.
 */
#include "sheet/character_sheet.h"

#include <algorithm>
#include <iterator>

#include "core/modifier_rules.h"
#include "core/number_text.h"
#include "core/stones.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"

namespace chargen {

namespace {

// A text without a whole number counts as 0 on the sheet.
std::int64_t numberIn(std::string_view text) {
    // An empty durability, for example, prints "/0" on the first page and the rest of the sheet
    // still follows.
    return readWholeNumber(text).value_or(0);
}

// Three line breaks end the current line and leave two empty ones. A count of 0 or less gives an
// empty text.
std::string repeat(int count, std::string_view text) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// The option lines of one modifier slot, each a line break followed by its text.
void appendModifierOptions(std::string& sheet, const std::string& name, const Character& in,
                           int& healingWithoutType) {
    auto line = [&sheet](std::string_view text) { appendCardLine(sheet, text); };
    auto captionIfSet = [&](std::string_view control) {
        if (const auto* tick = in.options.find({control})) {
            line(tick->caption);
        }
    };
    if (name == "Bone Weapons") {
        const std::string_view bones[] = {"Bone1", "Bone2", "Bone3"};
        // At most one bone line is written, for the first option set in this order, whereas
        // "Invulnerability" below can add up to four.
        const auto* bone = std::ranges::find_if(
            bones, [&in](std::string_view option) { return in.options.isSet({option}); });
        if (bone != std::end(bones)) {
            line(in.options.caption({*bone}));
        }
    } else if (name == "Claws") {
        captionIfSet("clawretract");
    } else if (name == kHealingFactor) {
        if (in.options.isSet({"optreg"})) {
            line("Regular");
            line("Heal one white stone per hour and regenerate");
            line("3 red stones per 2 white per pannel");
        } else if (in.options.isSet({"optadvanced"})) {
            line("Advanced");
            line("Heal one white stone every ");
            line("2 pannels and regenerate 3 red ");
            line("stones per 2 white per pannel");
        } else {
            // The counter belongs to the page and runs on across the slots, so two such slots give
            // 2.
            ++healingWithoutType;
        }
    } else if (name == "Invulnerability") {
        for (const auto* kind : {"InvulnerabilityPhysical", "InvulnerabilityMental", "InvulnerabilityMagical",
                                 "InvulnerabilityEnergy"}) {
            captionIfSet(kind);
        }
    } else if (name == "Prescience") {
        const int action = in.state.prescienceActionSlot;
        // The slot number is checked before it is used as an index, since it may name no action.
        if (in.options.isSet({"PrescienceLimited"}) && action >= 1 && action <= kActionSlots) {
            line("Limited Prescience");
            line("For use with " + in.state.actions(action).name);
        }
    } else if (name == "Reconstitute Self") {
        captionIfSet("ReconstituteNext");
    } else if (name == "Vision, Enhanced") {
        for (const auto vision : visionReadingOrder()) {
            captionIfSet(vision);
        }
    }
}

}  // namespace

SheetPage1 buildSheetPage1(const Character& in) {
    const std::string br(kLineBreak);
    const CharacterState& s = in.state;
    const Identity& who = in.identity;
    const AbilityEntries& abilities = in.abilities;
    SheetPage1 page;
    // Refers to the page's own text, so everything appended below is already in the result.
    std::string& t = page.text;

    t = std::string(10, ' ');
    t += who.name;
    t += repeat(3, br);
    t += who.realName;
    t += br + "Height: " + who.feet + "' " + who.inches;
    t += br + "Weight: " + who.weight;
    t += br + "Eye Color: " + who.eyes;
    t += br + "Hair Color: " + who.hair;
    t += br + "Species: " + who.species + repeat(2, br);

    t += "         Abilities" + repeat(2, br);
    t += "Intellegence: " + abilities.intelligence + br;
    t += "       Strength: " + abilities.strength + br;
    t += "           Agility: " + abilities.agility + br;
    t += "          Speed: " + abilities.speed;
    if (abilities.speedForOrder) {
        t += "*";
    }
    t += br + "      Durability: " + abilities.durability + repeat(2, br);
    t += std::string(13, ' ') + abilities.durability + "/";
    // The figure after the slash is three times the durability, or twice the intelligence marked
    // "[i]". With durability 4 and intelligence 7 the line reads "4/12", or "4/14 [i]" when
    // specialIntelligence is set.
    if (abilities.specialIntelligence) {
        t += std::to_string(2 * numberIn(abilities.intelligence)) + " [i]";
    } else {
        t += std::to_string(3 * numberIn(abilities.durability));
    }

    t += repeat(4, br) + "Challenges" + repeat(2, br);
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        // A free slot is passed over, so the challenges close up with no gap.
        if (!s.challenges(slot).isFree()) {
            t += challengeCard(s.challenges(slot)) + br;
        }
    }

    t += repeat(4, br) + "Modifiers" + repeat(2, br);
    if (who.species == "Mutant") {
        t += "Mutant" + br;
    }
    if (!who.team.empty()) {
        t += "Team affiliation: " + who.team + br;
    }
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        const auto& name = s.modifiers(slot).name;
        t += name;
        // Level 0 prints no brackets: a name with level 3 is followed by " [3]", one with level 0
        // stands alone.
        if (s.modifiers(slot).level != 0) {
            t += " [" + std::to_string(s.modifiers(slot).level) + "]";
        }
        appendModifierOptions(t, name, in, page.healingFactorsWithoutType);
        t += repeat(2, br);
    }
    return page;
}

SlotArray<ActionCard, kActionSlots> sheetPage2Cards(const Character& character) {
    // One set of inputs serves the whole loop, so the cards agree on ticks, range and name box. It
    // views the caller's record, which must stay unchanged until the loop ends.
    const auto inputs = actionCardInputs(character);
    SlotArray<ActionCard, kActionSlots> cards;
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        cards(slot) = sheetPage2ActionCard(character.state.actions(slot), inputs);
    }
    return cards;
}

std::string totalLine(const CharacterState& state) {
    return formatCardStones(state.totalCost);
}

}  // namespace chargen
