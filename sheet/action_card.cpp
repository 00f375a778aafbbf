/*
 * Builds the text of action cards, both when an action is accepted and when the sheet's second
 * page is opened. Each starts from a header, then applyActionCardExtras looks the action up in a
 * table and applies that row's entries in order, each adding lines or replacing the card so far.
 * The character's part in this is gathered beforehand into ActionCardInputs, so the builders
 * depend on the slot and those inputs alone. A card stays split into head and lines until
 * actionCardText joins it.
 */
#include "sheet/action_card.h"

#include "core/stones.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace chargen {

// Counts slots rather than testing for one, since a modifier held twice adds its line twice. The
// name must match exactly.
int animalSensesCount(const CharacterState& state) {
    return static_cast<int>(std::ranges::count_if(
        state.modifiers, [](const ModifierSlot& m) { return m.name == "Animal Senses"; }));
}

// Gathered once and shared by the slots of a page, so the modifiers are not counted again for each
// card.
ActionCardInputs actionCardInputs(const Character& character) {
    return {.ticks = character.options,
            .range = character.state.actionRange,
            .animalSenses = animalSensesCount(character.state),
            .nameBox = character.nameBox};
}

// "Flight" at level "5" gives the name, seven spaces, "5" and a line break. With an empty level
// the spaces remain at the end of the line.
std::string formatCardHeader(std::string_view name, std::string_view level) {
    std::string header(name);
    header += "       ";
    header += level;
    header += kLineBreak;
    return header;
}

// The break goes before the line, not after it. As a header already ends in a break, the first
// line added below it is set off by one blank line, and the finished card has no break at its end.
void appendCardLine(std::string& card, std::string_view line) {
    card += kLineBreak;
    card += line;
}

namespace {

// Holds a view, not a copy, so the text must outlive the table; the rows pass string literals,
// which do.
struct FixedLine {
    std::string_view text;
};
// The captions of those of these check boxes that are ticked, in this order.
struct TickedCaptions {
    // The order here decides the order on the card, whatever order the boxes were ticked in.
    std::vector<OptionControl> controls;
};
struct RangeLine {};
// The text paired with the first of these option buttons that is selected; nothing when none is.
struct FirstSelected {
    // The card gets the paired text and not the button's caption, which is why the two are kept
    // together.
    std::vector<std::pair<OptionControl, std::string_view>> choices;
};
// The line, once for each "Animal Senses" modifier.
struct PerAnimalSense {
    std::string_view text;
};
// "Mastery of ", the name box and a line break, in place of everything written so far.
struct ReplaceWithMasteryOf {};
// The header of the name box's text and the level, in place of everything written so far.
struct ReplaceWithNamedHeader {};

using Entry = std::variant<FixedLine, TickedCaptions, RangeLine, FirstSelected, PerAnimalSense,
                           ReplaceWithMasteryOf, ReplaceWithNamedHeader>;

// What one action adds to its card. The entries run from first to last, so a replacing entry
// belongs at the front of its row: lines added before it would be lost.
struct ExtrasRow {
    std::string_view action;
    std::vector<Entry> entries;
};

// This and the helpers after it wrap one kind of entry each in the variant, so that a table row
// reads as a list of what the card gets.
Entry line(std::string_view text) {
    return FixedLine{text};
}
Entry ticked(std::vector<OptionControl> controls) {
    return TickedCaptions{std::move(controls)};
}
Entry range() {
    return RangeLine{};
}
Entry firstSelected(std::vector<std::pair<OptionControl, std::string_view>> choices) {
    return FirstSelected{std::move(choices)};
}
Entry animalSenses(std::string_view text) {
    return PerAnimalSense{text};
}
Entry replaceWithMasteryOf() {
    return ReplaceWithMasteryOf{};
}
Entry replaceWithNamedHeader() {
    return ReplaceWithNamedHeader{};
}

// The actions not named here add no extra line.
const std::vector<ExtrasRow>& actionCardExtras() {
    // Built on the first call and kept for the whole run, so the row pointers that findRow hands
    // out stay valid. The action names are lookup keys and must match the slot's name letter for
    // letter, odd spellings included; the line texts are printed as they stand.
    static const std::vector<ExtrasRow> rows = {
        // clang-format off
        {"Astral Travel", {ticked({{"Body", 0}, {"Others", 0}})}},
        {"Computers", {line("Intelegence Bonus"), ticked({{"comp1"}})}},
        {"Drain Energy", {ticked({{"drainimprove1"}, {"Drainrange1"}, {"Locatedrain1"}, {"drainblast1"}, {"draindeath1"}})}},
        {"Fear", {ticked({{"fearabsorb1"}})}},
        {"Fireworks", {ticked({{"aditionalfire1"}})}},
        {"Flight", {ticked({{"flightcarry1"}, {"flightman1"}, {"filghtmax1"}})}},
        {"Force Blast", {range(), ticked({{"forceelement1"}})}},
        {"Energy Absorption/Reflection", {ticked({{"Soundabsorb1"}})}},
        {"Acrobatics", {line("Agility or Strength Bonus"), line("Subtract action number from falling damage")}},
        {"Biocomputing", {line("Combine stones with other actions")}},
        {"Black Ops/Spying", {line("Agility or Strength Bonus"), line("General spying skills and training")}},
        {"Blasting", {line("2x Damage"), line("Free Force field for self passengers")}},
        {"Buisness Skills", {line("Agility or Strength Bonus"), line("Intelegence Bonus")}},
        {"Charge Objects", {line("Weapon Modifier"), line("2x Damage")}},
        {"Combat, Close", {line("Ability Bonus or weapon modifier")}},
        {"Combat, Ranged", {line("Agility or Strength Bonus"), line("Weapon modifier")}},
        {"Concentration", {line("Intellegence Bonus")}},
        {"Create Illusions", {line("Create one illusion per panel"), line("Duration: one stone per illusion per pannel")}},
        {"Force Field", {ticked({{"fieldmental1"}, {"fieldmagic1"}})}},
        {"Gambling", {line("Intellegence bonus"), line("Agility bonus(while Cheating)")}},
        {"General Knowladge", {line("Intellegence bonus")}},
        {"Genetic Engineering", {line("Intellegence bonus"), ticked({{"geneenhance1"}, {"grenelab1"}})}},
        {"Healing", {firstSelected({{{"healmed1"}, "Medical"}, {{"healmutant1"}, "Mutant or Magical"}})}},
        {"Hex-Spheres", {range()}},
        {"Hunting/Tracking", {animalSenses("One Level less due to animal senses")}},
        {"Inventing", {line("Intellegence Bonus")}},
        {"Invisibility", {line("Duration 1 stone per pannel")}},
        {"Mastery of Element", {replaceWithMasteryOf(), ticked({{"masterelementabsorb1"}, {"masterelementclose1"}, {"masterelementregen1"}, {"masterelemntfield1"}, {"masterelemtaccumulate1"}, {"masterelemtcreate1"}, {"masterelemtforce"}, {"masterelemtimune1"}, {"masterelemttransform1"}})}},
        {"Mastery of Death", {ticked({{"masterdeadcall1"}, {"masterdeadread1"}, {"masterdeathcom1"}})}},
        {"Mastery of Magnitism", {ticked({{"mastermagabsorb1"}, {"mastermagclose1"}, {"mastermagregen1"}, {"mastermagfield1"}, {"mastermagaccumulate1"}, {"mastermagcreate1"}, {"mastermagblast1"}, {"mastermagimune1"}, {"mastermagtrans1"}})}},
        {"Metamorphosis", {line("Duration = 1 hour or 1 red per pannel"), ticked({{"metanew1"}})}},
        {"Ninja", {line("Ability bonus and weapon mod or 2 weapon mods")}},
        {"Personalized Actions", {replaceWithNamedHeader()}},
        {"Pheromones", {line("Area attack vs durability to stun or do damage"), line("Duration = stones of 'damage'"), range()}},
        {"Phoenix Force", {line("2x action number of free stones per panel")}},
        {"Power Cosmic", {line("Change ability/Action number at will"), line("Cant be improved")}},
        {"Psi-Weapon", {line("Combine with close/ranged combat")}},
        {"Shrink", {ticked({{"shrinkstrength1"}})}},
        {"Technology", {line("Intellegence bonus")}},
        {"Telekenisis", {ticked({{"telekinintel1"}, {"telekintelepath1"}, {"telekinweaponmod"}})}},
        {"Telepathy", {ticked({{"telepathyastral"}, {"Telepathycomm"}, {"telepathycontrol"}, {"telepathydead"}, {"telepathyEmpathy"}, {"telepathyintell"}, {"telepathymentalblock"}, {"telepathymindswap"}, {"telepathynoread"}, {"telepathyobject"}, {"telepathypain"}, {"telepathyposses"}, {"telepathypsycho"}, {"telepathyreflect"}, {"telepathyrepair"}, {"tlepathybolts"}, {"tlepathyeye"}, {"telpathylink"}, {"Illusions"}})}},
        {"Teleportation", {ticked({{"teleporguest"}, {"Teleportbeen"}, {"teleportdimension"}, {"teleportlimit"}, {"teleportnotravel"}, {"teleportopen"}, {"teleportrealm"}, {"teleportstellar"}, {"telepotportal"}, {"telporttime"}})}},
        {"Thieving", {line("Agility bonus")}},
        {"Tongue/Tail/Tendril Whip", {ticked({{"tongueweapon"}})}},
        {"Unstopable", {line("Strength or Speed Bonus"), line("2x Damage")}},
        {"Ventriloquism", {line("Range = 5' per stone")}},
        {"Wall-Crawling/Climbing", {line("Strength or Agility Bonus")}},
        {"Web-Slinging", {line("Agility Bonus")}},
        {"Mastery of Magic", {ticked({{"magigaccumulate"}, {"magicincrease"}})}},
        // clang-format on
    };
    return rows;
}

// On the sheet's second page these rows replace their card rows.
const std::vector<ExtrasRow>& sheetPage2Extras() {
    // A row here is used instead of the card row, not in addition to it, so it has to repeat the
    // lines it wants to keep. Each of these puts "Agility or Strength Bonus" in front of the lines
    // its card row has.
    static const std::vector<ExtrasRow> rows = {
        // clang-format off
        {"Biocomputing", {line("Agility or Strength Bonus"), line("Combine stones with other actions")}},
        {"Blasting", {line("Agility or Strength Bonus"), line("2x Damage"), line("Free Force field for self passengers")}},
        {"Charge Objects", {line("Agility or Strength Bonus"), line("Weapon Modifier"), line("2x Damage")}},
        // clang-format on
    };
    return rows;
}

// Compares the whole name, case included, and returns nullptr when no row has it. If two rows had
// the same name, the first would win.
const ExtrasRow* findRow(const std::vector<ExtrasRow>& rows, std::string_view action) {
    const auto row = std::ranges::find(rows, action, &ExtrasRow::action);
    return row == rows.end() ? nullptr : &*row;
}

// Carries one entry out on the card. std::visit needs an overload for each kind in Entry, so a new
// kind without one does not compile. The card is held by reference, and what one entry does is
// seen by the next.
struct Apply {
    ActionCard& card;
    std::string_view level;
    const ActionCardInputs& in;

    void add(std::string_view line) const { card.lines.emplace_back(line); }

    void operator()(const FixedLine& e) const { add(e.text); }
    void operator()(const TickedCaptions& e) const {
        // Room for every caption at once: Telepathy alone can add nineteen lines.
        card.lines.reserve(card.lines.size() + e.controls.size());
        for (const auto& control : e.controls) {
            // find gives the tick itself or null, so one lookup answers both whether the box is
            // ticked and what its caption is.
            if (const auto* tick = in.ticks.find(control)) {
                add(tick->caption);
            }
        }
    }
    void operator()(const RangeLine&) const { add("Range " + std::to_string(in.range)); }
    void operator()(const FirstSelected& e) const {
        // Stops at the first match in table order: if "healmed1" and "healmutant1" were both set,
        // "Healing" would get only "Medical".
        const auto selected = std::ranges::find_if(
            e.choices, [this](const auto& choice) { return in.ticks.isSet(choice.first); });
        if (selected != e.choices.end()) {
            add(selected->second);
        }
    }
    void operator()(const PerAnimalSense& e) const {
        // With two "Animal Senses" modifiers, "Hunting/Tracking" gets its line twice; with none it
        // gets no line.
        for (int i = 0; i < in.animalSenses; ++i) {
            add(e.text);
        }
    }
    void operator()(const ReplaceWithMasteryOf&) const {
        // Assigns the whole card, so the action's own header, any stones line and the earlier
        // lines are gone. With "Fire" in the name box the head becomes "Mastery of Fire" and a
        // break, and the ticked captions of the same row follow below.
        card = {.head = "Mastery of " + std::string(in.nameBox) + std::string(kLineBreak), .lines = {}};
    }
    void operator()(const ReplaceWithNamedHeader&) const {
        // The name box stands in for the action's name, but the level is kept as the caller passed
        // it. On an accepted card this drops the stones line as well, since that is part of the
        // head.
        card = {.head = formatCardHeader(in.nameBox, level), .lines = {}};
    }
};

}  // namespace

// Adds to the card it is given and does not clear it first, so the caller decides what the extras
// stand below. An action without a row leaves the card as it was.
void applyActionCardExtras(ActionCard& card, std::string_view name, std::string_view level,
                           const ActionCardInputs& in, CardPage page) {
    // The second page tries its own rows first and falls back to the card rows below: "Blasting"
    // finds its row here, "Flight" does not and uses the common one.
    const ExtrasRow* row = page == CardPage::SheetPage2 ? findRow(sheetPage2Extras(), name) : nullptr;
    if (row == nullptr) {
        row = findRow(actionCardExtras(), name);
    }
    if (row == nullptr) {
        return;
    }
    for (const auto& entry : row->entries) {
        std::visit(Apply{card, level, in}, entry);
    }
}

// The level printed is levelText, not slot.level, while the name, the stones and the choices come
// from the slot, so those must be filled in before the call.
ActionCard acceptedActionCard(const ActionSlot& slot, std::string_view levelText,
                              const ActionCardInputs& in) {
    const bool steal = slot.name == kStealSuperpower;
    ActionCard card{.head = formatCardHeader(slot.name, steal ? "" : levelText), .lines = {}};
    card.head += formatCardStones(slot.cost);
    card.head += kLineBreak;
    // Has to come after the stones and before the choices: a replacing entry wipes what is already
    // there, and the advantages and disadvantages added next must survive it.
    applyActionCardExtras(card, slot.name, levelText, in, CardPage::Accepted);
    for (const auto* choice :
         {&slot.advantage1, &slot.advantage2, &slot.disadvantage1, &slot.disadvantage2}) {
        // A choice left empty in the slot would otherwise add a blank line to the card.
        if (!choice->empty()) {
            card.lines.push_back(*choice);
        }
    }
    return card;
}

// Builds the card anew from the slot's name and level. With level 3 the header and the extras are
// all it gets: no stones line, and none of the advantages and disadvantages that an accepted card
// lists.
ActionCard sheetPage2ActionCard(const ActionSlot& slot, const ActionCardInputs& in) {
    const std::string level = std::to_string(slot.level);
    // Only a header replaces the card: a slot never used, or one with level 0, keeps what it showed and
    // gets the extra lines below it, however often the page is opened.
    const bool steal = slot.name == kStealSuperpower;
    ActionCard card = steal || slot.level != 0
                          ? ActionCard{.head = formatCardHeader(slot.name, steal ? "" : level), .lines = {}}
                          : slot.card;
    // Runs for a kept card too, so a replacing entry still puts its own head in place of the old
    // one.
    applyActionCardExtras(card, slot.name, level, in, CardPage::SheetPage2);
    return card;
}

// A card with no head and no lines gives an empty text, so a slot that was never used shows an
// empty box.
std::string actionCardText(const ActionCard& card) {
    std::string text = card.head;
    for (const auto& line : card.lines) {
        appendCardLine(text, line);
    }
    return text;
}

}  // namespace chargen
