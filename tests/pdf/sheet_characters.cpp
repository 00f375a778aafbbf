/*
 * Builds test characters from fixed values, using the program's own option table, challenge lookup
 * and card writers so that the cards come out as the program makes them. Options go in first,
 * because a modifier's card, and that of a level-0 action, is written once from the character as
 * it stands at that moment. An option or challenge name that is not known throws
 * std::invalid_argument instead of quietly giving a smaller sheet.
 */
#include "sheet_characters.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/challenge_table.h"
#include "forms/form1_tables.h"
#include "sheet/action_card.h"
#include "sheet/modifier_card.h"

namespace chargen::pdftest {

namespace {

bool isOption(const ControlSpec& row) {
    return row.kind == ControlKind::CheckBox || row.kind == ControlKind::OptionButton;
}

OptionTicks ticked(const std::vector<std::string_view>& names) {
    OptionTicks ticks;
    const auto table = form1Controls();
    for (const auto name : names) {
        bool found = false;
        for (const auto& row : table) {
            if (row.name == name && isOption(row)) {
                // No break here: a name that several rows share, each with its own index, has all
                // of them ticked.
                ticks.tick({row.name, row.index}, row.initial);
                found = true;
            }
        }
        if (!found) {
            throw std::invalid_argument(std::string(name) + " is no option of the window");
        }
    }
    return ticks;
}

// The card stays at its default; only slot 9 of richCharacter is given an accepted one.
ActionSlot action(std::string name, std::int16_t level, std::int16_t cost) {
    return {.name = std::move(name), .level = level, .cost = cost};
}

// The modifier as its acceptance writes it, with the options as they are ticked now.
void buyModifier(Character& c, int slot, std::string name, std::int16_t level, std::int16_t cost) {
    ModifierSlot& m = c.state.modifiers(slot);
    // Replaces the whole slot, an earlier card included, before the card is written, so the state
    // handed on below already holds this purchase.
    m = {.name = std::move(name), .cost = cost, .level = level};
    // Level 0 is passed as empty text, level 12 as "12".
    m.card = acceptedModifierCard(m, level == 0 ? "" : std::to_string(level), {c.options, c.state});
}

void takeChallenge(Character& c, int slot, std::string_view challenge, std::string value, std::string name) {
    if (findChallenge(challenge) == nullptr) {
        throw std::invalid_argument(std::string(challenge) + " is no challenge");
    }
    // The stones are 3 whatever the value: "Deadly Enemy" below has 3 stones and the card value
    // "5".
    c.state.challenges(slot) = {.text = std::string(challenge),
                                .stones = 3,
                                .cardChallenge = std::string(challenge),
                                .cardValue = std::move(value),
                                .cardName = std::move(name)};
}

}  // namespace

OptionTicks everyOptionTicked() {
    OptionTicks ticks;
    for (const auto& row : form1Controls()) {
        if (isOption(row)) {
            ticks.tick({row.name, row.index}, row.initial);
        }
    }
    return ticks;
}

Character richCharacter() {
    Character c;
    // sheet_pdf_test.cpp compares the PDF's title with this name letter for letter, so the two
    // have to change together.
    c.identity = {.name = "Ночная Сова · Αθηνά Νυχτερίδα · ღამის ბუ",
                  .realName = "Светлана Øvergård-Kristiansen de la Montaña Alta",
                  .feet = "5",
                  .inches = "11",
                  .weight = "140 lbs",
                  .eyes = "Зелёные",
                  .hair = "Μαύρα",
                  .species = "Mutant",
                  .team = "Ligue des Héros Extraordinaires de Montréal et Québec"};
    c.abilities = {.intelligence = "12",
                   .strength = "9",
                   .agility = "11",
                   .speed = "10",
                   .durability = "12",
                   .specialIntelligence = true,
                   .speedForOrder = true};
    // Must come before the first card is written; cards made earlier would lack the option lines.
    c.options = everyOptionTicked();
    c.nameBox = "Quicksilver, Storm-Glass and the Northern Lights";

    // A reference, so what is written through s is seen by actionCardInputs(c) and buyModifier(c)
    // below.
    CharacterState& s = c.state;
    // The grid test finds cards by their first words, such as "Drain" in slot 5 and "Genetic" in
    // slot 7, so it depends on these names and their slots.
    s.actions(1) = action("Telepathy", 12, 60);
    s.actions(2) = action("Mastery of Element", 11, 55);
    s.actions(3) = action("Teleportation", 10, 50);
    s.actions(4) = action("Mastery of Magnitism", 9, 45);
    s.actions(5) = action("Drain Energy", 8, 40);
    s.actions(6) = action("Personalized Actions", 7, 35);
    s.actions(7) = action("Genetic Engineering", 6, 30);
    s.actions(8) = action("Hunting/Tracking", 5, 25);
    // A level-0 slot keeps the card its acceptance wrote, advantages and all, and gets the extra lines.
    s.actions(9) = {.name = "Blasting",
                    .level = 0,
                    .cost = 12,
                    .advantage1 = "Area Effect",
                    .advantage2 = "Overstrain",
                    .disadvantage1 = "One Target Only",
                    .disadvantage2 = "Requires Concentration"};
    // Needs the slot filled in first, since the card is made from it. The level goes in as "0"
    // here, not as the empty text buyModifier uses.
    s.actions(9).card = acceptedActionCard(s.actions(9), "0", actionCardInputs(c));
    // Set ahead of the modifiers, whose cards are worked from c.state; further down, they would be
    // written while it still had its default.
    s.prescienceActionSlot = 1;

    buyModifier(c, 1, "Vision, Enhanced", 12, 36);
    buyModifier(c, 2, "Invulnerability", 8, 24);
    buyModifier(c, 3, "Healing Factor", 6, 18);
    buyModifier(c, 4, "Toughness", 5, 15);
    buyModifier(c, 5, "Prescience", 4, 12);
    buyModifier(c, 6, "Animal Senses", 3, 9);
    buyModifier(c, 7, "Bone Weapons", 2, 6);
    buyModifier(c, 8, "Reconstitute Self", 1, 3);

    takeChallenge(c, 1, "Deadly Enemy", "5", "Доктор Морок, Lord of the Unending Midnight Parade");
    takeChallenge(c, 2, "Special Vulnerabilities", "4", "Γαλάζιος κρύσταλλος από τα βουνά του Ολύμπου");
    // Challenge names have to be spelt as findChallenge knows them, or takeChallenge throws.
    takeChallenge(c, 3, "Conflicting intrests", "3", "the Vigil's oath and her brother's crooked business");
    takeChallenge(c, 4, "Won't go to certain place", "2", "the drowned cathedral of Saint-Émilion-sur-Mer");
    // The one challenge here with no name, so the sheet also has a card without that text.
    takeChallenge(c, 5, "Character need attachment to live", "5", "");

    // Set by hand, not summed: the actions cost 352 and the modifiers 123, which makes 475.
    s.totalCost = 1234;
    return c;
}

// The name is taken as it is, empty or blank too, which the title tests rely on to get
// "Character".
Character smallCharacter(const std::string& name) {
    Character c;
    c.identity = {.name = name,
                  .realName = "Mara Holt",
                  .feet = "5",
                  .inches = "9",
                  .weight = "140 lbs",
                  .eyes = "Green",
                  .hair = "Black",
                  .species = "Mutant",
                  .team = "The Quarry"};
    c.abilities = {.intelligence = "4", .strength = "9", .agility = "3", .speed = "2", .durability = "10"};
    // Ticked before the two modifiers are bought, as their cards read the options.
    c.options = ticked({"comp1", "flightcarry1", "Telepathycomm", "telepathycontrol", "telepathydead",
                        "telepathyEmpathy", "telepathymindswap", "telepathyobject"});
    c.state.actions(1) = action("Computers", 3, 9);
    c.state.actions(2) = action("Flight", 6, 18);
    c.state.actions(3) = action("Telepathy", 8, 24);
    buyModifier(c, 1, "Toughness", 4, 27);
    buyModifier(c, 2, "Adamantium Skeleton", 2, 9);
    takeChallenge(c, 1, "Psychological", "2", "");
    // Also a fixed figure: the actions and modifiers above cost 51 and 36, together 87.
    c.state.totalCost = 529;
    return c;
}

}  // namespace chargen::pdftest
