/*
 * Checks the text of both character sheet pages and the line with the total cost. Each test fills
 * a Character record, builds the page or line from it and compares the result with literal text.
 * Page 1 is tested once as a whole and then block by block, with helpers that cut out the
 * abilities or the modifiers so that a failure points at one part. Page 2 is tested as nine
 * separate cards, which must equal the cards built from each slot with inputs taken from the same
 * record. Ticks, names and slot contents are read when the page is built, but the total line uses
 * a stored number.
 */
#include "sheet/character_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/action_card.h"
#include "tests/sheet/option_captions.h"

namespace chargen {
namespace {

using cards::ticksOf;

// The page from "Modifiers" on, after its two line breaks.
std::string modifierSection(const std::string& page) {
    // The four breaks before the title are part of the search text. They keep the word inside a
    // name from matching, and they check the gap after the challenges at the same time.
    const std::string head = "\r\n\r\n\r\n\r\nModifiers\r\n\r\n";
    const auto at = page.find(head);
    // EXPECT is used because ASSERT needs a function that returns void. The test goes on after a
    // failure, so the return below must handle npos itself and gives an empty string.
    EXPECT_NE(at, std::string::npos) << page;
    return at == std::string::npos ? std::string() : page.substr(at + head.size());
}

// The page from the "Abilities" title up to the line breaks before "Challenges".
std::string abilitiesBlock(const std::string& page) {
    // The leading spaces belong to the title and are kept in the result, so the expected blocks
    // start with them too.
    const auto from = page.find("         Abilities");
    const auto to = page.find("\r\n\r\n\r\n\r\nChallenges");
    EXPECT_NE(from, std::string::npos) << page;
    EXPECT_NE(to, std::string::npos) << page;
    // substr with npos as its start throws std::out_of_range, which would hide the message with
    // the page that the checks above print.
    return from == std::string::npos || to == std::string::npos ? std::string()
                                                                : page.substr(from, to - from);
}

// The eight modifier entries as the sheet lays them out: each entry followed by an empty line.
std::string eightEntries(const std::vector<std::string>& entries) {
    // Catches a test row that lists too few or too many slots, which would otherwise look like a
    // fault in the page.
    EXPECT_EQ(entries.size(), 8u);
    std::string text;
    for (const auto& entry : entries) {
        // A free slot is an empty string and still adds its two breaks, so eight free slots make
        // sixteen breaks.
        text += entry + "\r\n\r\n";
    }
    return text;
}

// A whole page: every line break and space of the layout, from the hero's name to the last free modifier
// slot.
TEST(SheetPage1, WholePageLayout) {
    // The values are chosen so that most parts of the page have something to show, while some
    // challenge and modifier slots stay free to pin how gaps are laid out.
    Character c;
    c.identity = {.name = "Nightjar",
                  .realName = "Ada Brooks",
                  .feet = "5",
                  .inches = "7",
                  .weight = "130",
                  .eyes = "Green",
                  .hair = "Black",
                  .species = "Mutant",
                  .team = "The Vigil"};
    // With special intelligence the line under the levels reads 3/8 [i]: the durability text 3,
    // then twice the intelligence of 4. Without it the second number would be 3 times 3, so 9.
    c.abilities = {.intelligence = "4",
                   .strength = "3",
                   .agility = "6",
                   .speed = "5",
                   .durability = "3",
                   .specialIntelligence = true,
                   .speedForOrder = true};
    // Only slot 2 is taken, and its line stands directly under the title, as free challenge slots
    // before it leave no gap.
    c.state.challenges(2) = {
        .text = "Psychological", .stones = 2, .cardChallenge = "Psychological", .cardValue = "2"};
    // Slot 2 stays free between Claws and Healing Factor, and unlike a free challenge it does
    // leave a gap: two extra breaks in the text below. Costs are set on all three modifiers but do
    // not print. Claws has no level, so it gets no brackets.
    c.state.modifiers(1) = {.name = "Claws", .cost = 3};
    c.state.modifiers(3) = {.name = "Healing Factor", .cost = 9, .level = 2};
    c.state.modifiers(4) = {.name = "Wealth", .cost = 6, .level = 3};
    // Each tick serves one modifier here: the first gives "Retractable" under Claws, the second
    // gives "Advanced" and its three lines under Healing Factor.
    c.options = ticksOf({"clawretract", "optadvanced"});

    const auto page = buildSheetPage1(c);
    EXPECT_EQ(page.text,
              "          Nightjar\r\n"
              "\r\n"
              "\r\n"
              "Ada Brooks\r\n"
              "Height: 5' 7\r\n"
              "Weight: 130\r\n"
              "Eye Color: Green\r\n"
              "Hair Color: Black\r\n"
              "Species: Mutant\r\n"
              "\r\n"
              "         Abilities\r\n"
              "\r\n"
              "Intellegence: 4\r\n"
              "       Strength: 3\r\n"
              "           Agility: 6\r\n"
              "          Speed: 5*\r\n"
              "      Durability: 3\r\n"
              "\r\n"
              "             3/8 [i]\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "Challenges\r\n"
              "\r\n"
              "Psychological problem for 2 Stones\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "Modifiers\r\n"
              "\r\n"
              "Mutant\r\n"
              "Team affiliation: The Vigil\r\n"
              "Claws\r\n"
              "Retractable\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "Healing Factor [2]\r\n"
              "Advanced\r\n"
              "Heal one white stone every \r\n"
              "2 pannels and regenerate 3 red \r\n"
              "stones per 2 white per pannel\r\n"
              "\r\n"
              "Wealth [3]\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n");
    // The count stays 0 because the one Healing Factor has a type ticked.
    EXPECT_EQ(page.healingFactorsWithoutType, 0);
}

// An empty record: the boxes print as they hold nothing, the levels count 0, nothing under the titles.
TEST(SheetPage1, EmptyRecord) {
    // The fixed parts remain when the boxes are empty: the height line keeps its foot mark and
    // space, and the durability line becomes "/0", since an empty text counts as 0 and three times
    // 0 is 0. The page ends with the sixteen breaks of eight free modifier slots.
    const auto page = buildSheetPage1(Character{});
    EXPECT_EQ(
        page.text,
        "          \r\n\r\n\r\n\r\nHeight: ' \r\nWeight: \r\nEye Color: \r\nHair Color: \r\nSpecies: \r\n\r\n"
        "         Abilities\r\n\r\nIntellegence: \r\n       Strength: \r\n           Agility: \r\n"
        "          Speed: \r\n      Durability: \r\n\r\n             /0"
        "\r\n\r\n\r\n\r\nChallenges\r\n\r\n"
        "\r\n\r\n\r\n\r\nModifiers\r\n\r\n"
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(page.healingFactorsWithoutType, 0);
}

// The level texts print as entered. The line under them is the durability text, "/", then three times
// the durability read as a whole number, or with special intelligence twice the intelligence and " [i]";
// a text that reads as no whole number counts 0. Speed for order marks the speed with "*".
TEST(SheetPage1, AbilitiesBlock) {
    struct Case {
        AbilityEntries abilities;
        const char* block;
    };
    // The first row gives 4/12 from three times 4, and the third gives 4/6 [i] from twice 3. Later
    // rows try the limits of the number reading: "2.5" and "99999999999" both count 0 rather than
    // being cut to 2 or wrapped, while " 3 " gives 9 and "-2" gives -4. The part before the slash
    // is the text itself, so " 3 " keeps its blanks there.
    const Case cases[] = {
        {{.intelligence = "3", .strength = "4", .agility = "5", .speed = "6", .durability = "4"},
         "         Abilities\r\n\r\nIntellegence: 3\r\n       Strength: 4\r\n           Agility: 5\r\n"
         "          Speed: 6\r\n      Durability: 4\r\n\r\n             4/12"},
        {{.intelligence = "3",
          .strength = "4",
          .agility = "5",
          .speed = "6",
          .durability = "4",
          .speedForOrder = true},
         "         Abilities\r\n\r\nIntellegence: 3\r\n       Strength: 4\r\n           Agility: 5\r\n"
         "          Speed: 6*\r\n      Durability: 4\r\n\r\n             4/12"},
        {{.intelligence = "3",
          .strength = "4",
          .agility = "5",
          .speed = "6",
          .durability = "4",
          .specialIntelligence = true},
         "         Abilities\r\n\r\nIntellegence: 3\r\n       Strength: 4\r\n           Agility: 5\r\n"
         "          Speed: 6\r\n      Durability: 4\r\n\r\n             4/6 [i]"},
        {{.intelligence = "12",
          .strength = "1",
          .agility = "1",
          .speed = "Level",
          .durability = "2",
          .specialIntelligence = true,
          .speedForOrder = true},
         "         Abilities\r\n\r\nIntellegence: 12\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: Level*\r\n      Durability: 2\r\n\r\n             2/24 [i]"},
        // Texts that are no whole number: the durability line counts them 0 and prints them as they are.
        {{.intelligence = "7", .strength = "1", .agility = "1", .speed = "1", .durability = "Level"},
         "         Abilities\r\n\r\nIntellegence: 7\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability: Level\r\n\r\n             Level/0"},
        {{.intelligence = "2.5",
          .strength = "1",
          .agility = "1",
          .speed = "1",
          .durability = "4",
          .specialIntelligence = true},
         "         Abilities\r\n\r\nIntellegence: 2.5\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability: 4\r\n\r\n             4/0 [i]"},
        {{.intelligence = "1", .strength = "1", .agility = "1", .speed = "1", .durability = "99999999999"},
         "         Abilities\r\n\r\nIntellegence: 1\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability: 99999999999\r\n\r\n             99999999999/0"},
        // Whole numbers with blanks or a sign read as numbers, and print as typed.
        {{.intelligence = "1", .strength = "1", .agility = "1", .speed = "1", .durability = " 3 "},
         "         Abilities\r\n\r\nIntellegence: 1\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability:  3 \r\n\r\n              3 /9"},
        {{.intelligence = "-2",
          .strength = "1",
          .agility = "1",
          .speed = "1",
          .durability = "+4",
          .specialIntelligence = true},
         "         Abilities\r\n\r\nIntellegence: -2\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability: +4\r\n\r\n             +4/-4 [i]"},
        // The durability's own number does not matter with special intelligence.
        {{.intelligence = "5",
          .strength = "1",
          .agility = "1",
          .speed = "1",
          .durability = "abc",
          .specialIntelligence = true},
         "         Abilities\r\n\r\nIntellegence: 5\r\n       Strength: 1\r\n           Agility: 1\r\n"
         "          Speed: 1\r\n      Durability: abc\r\n\r\n             abc/10 [i]"},
    };
    for (const auto& c : cases) {
        // A new record for each row, with nothing but the abilities set, so that no value carries
        // over from the row before.
        Character character;
        character.abilities = c.abilities;
        EXPECT_EQ(abilitiesBlock(buildSheetPage1(character).text), c.block)
            << c.abilities.intelligence << " / " << c.abilities.durability;
    }
}

// Under the "Modifiers" title, before the slots: "Mutant" for the species "Mutant" exactly, and the team
// for any team box that is not empty.
TEST(SheetPage1, MutantAndTeamLines) {
    struct Case {
        const char* species;
        const char* team;
        const char* lines;
    };
    // The species is compared exactly, so neither "mutant" nor "Mutant " with a blank at its end
    // gives the line. The team is only tested for being empty: a single blank counts as a team and
    // prints after the label.
    const Case cases[] = {
        {"Mutant", "", "Mutant\r\n"},
        {"Human", "X-Factor", "Team affiliation: X-Factor\r\n"},
        {"Mutant", "X-Factor", "Mutant\r\nTeam affiliation: X-Factor\r\n"},
        {"Human", "", ""},
        {"mutant", "", ""},
        {"Mutant ", "", ""},
        {"", " ", "Team affiliation:  \r\n"},
    };
    for (const auto& c : cases) {
        Character character;
        character.identity.species = c.species;
        character.identity.team = c.team;
        // A taken first slot pins the place of the two lines: they must come directly before its
        // entry, with no empty line between.
        character.state.modifiers(1) = {.name = "Wealth", .cost = 3, .level = 1};
        const auto page = buildSheetPage1(character).text;
        EXPECT_EQ(modifierSection(page),
                  std::string(c.lines) + eightEntries({"Wealth [1]", "", "", "", "", "", "", ""}))
            << "[" << c.species << "] [" << c.team << "]";
        // The species line prints the text as typed in every row, also where it does not count as
        // "Mutant".
        EXPECT_NE(page.find(std::string("\r\nSpecies: ") + c.species + "\r\n\r\n"), std::string::npos);
    }
}

// The modifier entries: each slot's name, its level in brackets when not 0, and for a few modifiers the
// lines of the options as they are now (read from the ticks, not from the modifier's card). A free slot
// is an empty entry.
TEST(SheetPage1, ModifierEntries) {
    // One page per row. The entries list must name all eight slots, free ones as empty strings.
    // The last two fields have defaults, so only the healing and prescience rows need to give
    // them.
    struct Case {
        const char* what;
        std::vector<std::pair<int, ModifierSlot>> slots;
        std::vector<std::string> ticked;
        std::vector<std::string> entries;
        int healingWithoutType = 0;
        std::int16_t prescienceActionSlot = 0;
    };
    // The order of the ticked names does not matter, as several rows show by listing them out of
    // order: "Bone3" before "Bone2" still gives "+2 Weapons", and the vision lines come out in one
    // fixed order. Bone weapons and healing factors print the first match only, while
    // invulnerability and vision print a line for each tick. The first row ticks options with no
    // modifier taken, and nothing may appear.
    const Case cases[] = {
        {"no modifiers", {}, {"Bone1", "optreg"}, {"", "", "", "", "", "", "", ""}},
        {"levels in brackets only when not 0",
         {{1, {.name = "Wealth", .level = 3}},
          {2, {.name = "Armor Penetration", .level = 0}},
          {8, {.name = "Animal Senses", .level = -2}}},
         {},
         {"Wealth [3]", "Armor Penetration", "", "", "", "", "", "Animal Senses [-2]"}},
        {"bone weapons: the first ticked of the three",
         {{1, {.name = "Bone Weapons"}}},
         {"Bone3", "Bone2"},
         {"Bone Weapons\r\n+2 Weapons", "", "", "", "", "", "", ""}},
        {"bone weapons: the third alone",
         {{2, {.name = "Bone Weapons", .level = 1}}},
         {"Bone3"},
         {"", "Bone Weapons [1]\r\n+3 Weapons", "", "", "", "", "", ""}},
        {"bone weapons: none ticked",
         {{1, {.name = "Bone Weapons"}}},
         {"clawretract"},
         {"Bone Weapons", "", "", "", "", "", "", ""}},
        {"claws retractable",
         {{3, {.name = "Claws"}}},
         {"clawretract"},
         {"", "", "Claws\r\nRetractable", "", "", "", "", ""}},
        {"claws not retractable", {{3, {.name = "Claws"}}}, {"Bone1"}, {"", "", "Claws", "", "", "", "", ""}},
        {"healing factor regular",
         {{1, {.name = "Healing Factor", .level = 2}}},
         {"optreg"},
         {"Healing Factor [2]\r\nRegular\r\nHeal one white stone per hour and regenerate\r\n"
          "3 red stones per 2 white per pannel",
          "", "", "", "", "", "", ""}},
        {"healing factor advanced",
         {{1, {.name = "Healing Factor"}}},
         {"optadvanced"},
         {"Healing Factor\r\nAdvanced\r\nHeal one white stone every \r\n2 pannels and regenerate 3 red \r\n"
          "stones per 2 white per pannel",
          "", "", "", "", "", "", ""}},
        {"healing factor: regular goes first when both are set",
         {{1, {.name = "Healing Factor"}}},
         {"optadvanced", "optreg"},
         {"Healing Factor\r\nRegular\r\nHeal one white stone per hour and regenerate\r\n"
          "3 red stones per 2 white per pannel",
          "", "", "", "", "", "", ""}},
        {"healing factor of neither type, counted slot by slot",
         {{2, {.name = "Healing Factor", .level = 1}}, {6, {.name = "Healing Factor"}}},
         {"Bone1"},
         {"", "Healing Factor [1]", "", "", "", "Healing Factor", "", ""},
         2},
        {"invulnerability in its kinds' order",
         {{1, {.name = "Invulnerability"}}},
         {"InvulnerabilityEnergy", "InvulnerabilityPhysical", "InvulnerabilityMagical"},
         {"Invulnerability\r\nPhysical Invulnerability\r\nMagical Invulnerability\r\nEnergy Invulnerability",
          "", "", "", "", "", "", ""}},
        {"invulnerability of no kind",
         {{1, {.name = "Invulnerability"}}},
         {},
         {"Invulnerability", "", "", "", "", "", "", ""}},
        {"reconstitute self by next panel",
         {{4, {.name = "Reconstitute Self", .level = 2}}},
         {"ReconstituteNext"},
         {"", "", "", "Reconstitute Self [2]\r\nReconstitute by next Panel", "", "", "", ""}},
        {"reconstitute self, unticked",
         {{4, {.name = "Reconstitute Self"}}},
         {},
         {"", "", "", "Reconstitute Self", "", "", "", ""}},
        // The window's table and the alphabet both put these in other orders.
        {"vision in its reading order",
         {{1, {.name = "Vision, Enhanced", .level = 2}}},
         {"VisWave", "VisAura", "Vistele", "VisWater", "VisX", "VisInfra", "VisGas"},
         {"Vision, Enhanced [2]\r\nSee Auras\r\nInvisible Gasses\r\nInfrared "
          "Light\r\nTelescopic\r\nUnderwater\r\n"
          "Microwave Energy\r\nX-Ray Vision",
          "", "", "", "", "", "", ""}},
        // Options of modifiers whose cards have lines put none on the sheet.
        {"toughness and reflexive dodge have no lines here",
         {{1, {.name = "Toughness", .level = 4}},
          {2, {.name = "Reflexive Dodge"}},
          {3, {.name = "Animal Senses"}}},
         {"ToughAP", "Tough2x"},
         {"Toughness [4]", "Reflexive Dodge", "Animal Senses", "", "", "", "", ""}},
        {"the same option read by every slot",
         {{1, {.name = "Claws"}}, {5, {.name = "Claws", .level = 1}}},
         {"clawretract"},
         {"Claws\r\nRetractable", "", "", "", "Claws [1]\r\nRetractable", "", "", ""}},
        {"limited prescience names the action",
         {{2, {.name = "Prescience", .level = 1}}},
         {"PrescienceLimited"},
         {"", "Prescience [1]\r\nLimited Prescience\r\nFor use with Telepathy", "", "", "", "", "", ""},
         0,
         3},
        {"limited prescience on a free action slot",
         {{2, {.name = "Prescience"}}},
         {"PrescienceLimited"},
         {"", "Prescience\r\nLimited Prescience\r\nFor use with ", "", "", "", "", "", ""},
         0,
         9},
        {"prescience not limited",
         {{2, {.name = "Prescience"}}},
         {},
         {"", "Prescience", "", "", "", "", "", ""},
         0,
         3},
    };
    for (const auto& c : cases) {
        Character character;
        for (const auto& [slot, modifier] : c.slots) {
            character.state.modifiers(slot) = modifier;
        }
        // Slot 3 holds the only named action in every row. Limited prescience with slot 3
        // therefore prints "For use with Telepathy", and with slot 9, which is free, the line ends
        // after "with ".
        character.state.actions(3).name = "Telepathy";
        character.state.prescienceActionSlot = c.prescienceActionSlot;
        // Ticks belong to the record and not to a slot, which is why two Claws entries both show
        // "Retractable" from one tick.
        character.options = ticksOf(c.ticked);
        const auto page = buildSheetPage1(character);
        EXPECT_EQ(modifierSection(page.text), eightEntries(c.entries)) << c.what;
        // Counts slots, not pages: two Healing Factors with neither type ticked give 2, and each
        // prints its name without lines.
        EXPECT_EQ(page.healingFactorsWithoutType, c.healingWithoutType) << c.what;
    }
}

// A prescience answer that named no action leaves the slot out of the nine: no lines then.
TEST(SheetPage1, PrescienceOutOfRangeHasNoLines) {
    // These are the values just outside 1 to 9 on both sides, a negative number, and the largest
    // number the type can hold.
    for (const std::int16_t answer : std::initializer_list<std::int16_t>{0, -1, 10, 32767}) {
        Character character;
        character.state.modifiers(1) = {.name = "Prescience", .level = 2};
        // Slot 1 is named so that an answer wrongly pulled into range would show as "For use with
        // Flight".
        character.state.actions(1).name = "Flight";
        character.state.prescienceActionSlot = answer;
        character.options = ticksOf({"PrescienceLimited"});
        // Both lines disappear together, although the option is ticked. A free slot inside the
        // range differs: there both lines stay and only the name is empty.
        EXPECT_EQ(modifierSection(buildSheetPage1(character).text),
                  eightEntries({"Prescience [2]", "", "", "", "", "", "", ""}))
            << answer;
    }
}

// Nine cards, each the slot's own page-2 card with the inputs as the record holds them: the options, the
// range of the last pricing, the "Animal Senses" modifiers among the slots and the name box.
class SheetPage2 : public ::testing::Test {
  protected:
    SheetPage2() {
        auto& s = c.state;
        // The stored card has one animal sense line and a cost line. The expected card has two
        // such lines and no cost, which shows that a slot with a level gets a rebuilt card.
        s.actions(1) = {.name = "Hunting/Tracking",
                        .level = 2,
                        .cost = 6,
                        .card = {.head = "Hunting/Tracking       2\r\n2 white sones\r\n",
                                 .lines = {"One Level less due to animal senses"}}};
        s.actions(2) = {.name = "Force Blast", .level = 3, .cost = 9};
        s.actions(3) = {.name = "Mastery of Element", .level = 4, .cost = 12};
        s.actions(4) = {.name = "Personalized Actions", .level = 5, .cost = 15};
        // The advantage is set to show that choices held by the slot stay off this page.
        s.actions(5) = {.name = "Blasting", .level = 1, .cost = 3, .advantage1 = "Area Effect"};
        // Level 0: the card as it stands, the extra lines again below it.
        s.actions(6) = {.name = "Computers",
                        .level = 0,
                        .cost = 1,
                        .card = {.head = "Computers       0\r\n0 white stones 1 red stones\r\n",
                                 .lines = {"Intelegence Bonus"}}};
        // The level of 6 does not print for this action. Slots 7 and 9 are never filled, and their
        // cards must come out as empty text.
        s.actions(8) = {.name = "Steal Superpower", .level = 6, .cost = 30};
        // Two matching modifiers in separate slots make the count 2. Reflexive Dodge in slot 4
        // must not be counted.
        s.modifiers(2).name = "Animal Senses";
        s.modifiers(7).name = "Animal Senses";
        s.modifiers(4).name = "Reflexive Dodge";
        s.actionRange = 4;
        c.nameBox = "Ice";
        // One tick adds a line to Force Blast, one to Computers and two to Mastery of Element. The
        // other actions in the record get nothing from them.
        c.options = ticksOf({"forceelement1", "comp1", "masterelementabsorb1", "masterelemtimune1"});
    }

    // The cards, each checked against the slot's own card with the record's inputs.
    std::vector<std::string> texts() const {
        const auto cards = sheetPage2Cards(c);
        const auto inputs = actionCardInputs(c);
        std::vector<std::string> out;
        for (int k = 1; k <= kActionSlots; ++k) {
            // Compares whole cards, head and lines, before they are joined. This ties the page to
            // the single-card function, so the literal texts in the tests check both.
            EXPECT_EQ(cards(k), sheetPage2ActionCard(c.state.actions(k), inputs)) << "slot " << k;
            // Slots count from 1 but the vector from 0, so slot k ends up at index k - 1.
            out.push_back(actionCardText(cards(k)));
        }
        return out;
    }

    Character c;
};

TEST_F(SheetPage2, EachSlotsCardFromTheRecord) {
    // In slot order. Computers at level 0 shows "Intelegence Bonus" twice: once from the stored
    // card and once from the extras added below it, followed by the line of its tick.
    const std::vector<std::string> expected = {
        "Hunting/Tracking       2\r\n\r\nOne Level less due to animal senses\r\nOne Level less due to animal "
        "senses",
        "Force Blast       3\r\n\r\nRange 4\r\nAditional Element",
        "Mastery of Ice\r\n\r\nAbsorb Same Element Attacks\r\nImunity to Element",
        "Ice       5\r\n",
        "Blasting       1\r\n\r\nAgility or Strength Bonus\r\n2x Damage\r\nFree Force field for self "
        "passengers",
        "Computers       0\r\n0 white stones 1 red stones\r\n\r\nIntelegence Bonus\r\nIntelegence Bonus\r\n"
        "Can Interface Directly",
        "",
        "Steal Superpower       \r\n",
        "",
    };
    EXPECT_EQ(texts(), expected);
}

// What the record holds besides the slots changes the cards: the count of "Animal Senses" modifiers, the
// range, the name box and the ticks.
TEST_F(SheetPage2, CardsFollowTheRecordsInputs) {
    // Each row changes one input of the fixture's record and names the slot whose card should show
    // it.
    struct Case {
        const char* what;
        std::function<void(Character&)> change;
        int slot;
        const char* text;
    };
    // The sense rows go from the fixture's two lines to one, none and three. "Animal senses" with
    // a small s is not counted, so one line is left. A range of 0 still prints as "Range 0", and
    // an empty name box leaves "Mastery of " with its blank at the end.
    const Case cases[] = {
        {"one animal sense freed", [](Character& r) { r.state.modifiers(7) = {}; }, 1,
         "Hunting/Tracking       2\r\n\r\nOne Level less due to animal senses"},
        {"no animal sense left",
         [](Character& r) {
             r.state.modifiers(2) = {};
             r.state.modifiers(7) = {};
         },
         1, "Hunting/Tracking       2\r\n"},
        {"a third animal sense", [](Character& r) { r.state.modifiers(8).name = "Animal Senses"; }, 1,
         "Hunting/Tracking       2\r\n\r\nOne Level less due to animal senses\r\nOne Level less due to "
         "animal "
         "senses\r\nOne Level less due to animal senses"},
        {"a name that is not quite Animal Senses",
         [](Character& r) { r.state.modifiers(7).name = "Animal senses"; }, 1,
         "Hunting/Tracking       2\r\n\r\nOne Level less due to animal senses"},
        {"the range of the last pricing", [](Character& r) { r.state.actionRange = 9; }, 2,
         "Force Blast       3\r\n\r\nRange 9\r\nAditional Element"},
        {"a range of 0", [](Character& r) { r.state.actionRange = 0; }, 2,
         "Force Blast       3\r\n\r\nRange 0\r\nAditional Element"},
        {"the name box", [](Character& r) { r.nameBox = "Storms"; }, 4, "Storms       5\r\n"},
        {"the name box for mastery", [](Character& r) { r.nameBox = ""; }, 3,
         "Mastery of \r\n\r\nAbsorb Same Element Attacks\r\nImunity to Element"},
        {"nothing ticked", [](Character& r) { r.options = OptionTicks{}; }, 2,
         "Force Blast       3\r\n\r\nRange 4"},
    };
    for (const auto& row : cases) {
        // The record is saved and put back because all rows share it. Without this, the row that
        // adds a third animal sense would find the first two already freed and get one line
        // instead of three.
        auto saved = c;
        row.change(c);
        // texts() also compares all nine slots with their own cards again, so a change that upset
        // another slot's match would fail here too.
        EXPECT_EQ(texts()[static_cast<std::size_t>(row.slot - 1)], row.text) << row.what;
        c = saved;
    }
}

// The total line is the record's stored total in the card form: whole white stones say "sones", and a
// split one truncates toward zero, so a negative total has a negative remainder.
TEST(TotalLine, StoredTotalInCardStones) {
    // Three red stones make a white one: 7 is 2 white and 1 red, and 32767 is 3 times 10922 plus
    // 1. Integer division in C++ rounds toward zero, so -4 gives -1 and a remainder of -1, not -2
    // and 2. The rows include both ends of the 16-bit range. A white part of 0 is still written
    // out, as in the row for 1.
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "0 white sones"},
        {1, "0 white stones 1 red stones"},
        {2, "0 white stones 2 red stones"},
        {3, "1 white sones"},
        {7, "2 white stones 1 red stones"},
        {300, "100 white sones"},
        {32767, "10922 white stones 1 red stones"},
        {-1, "0 white stones -1 red stones"},
        {-3, "-1 white sones"},
        {-4, "-1 white stones -1 red stones"},
        {-32768, "-10922 white stones -2 red stones"},
    };
    for (const auto& [total, text] : cases) {
        CharacterState state;
        // Only the total is set, so the line can draw on nothing else in the state.
        state.totalCost = total;
        EXPECT_EQ(totalLine(state), text) << total;
    }
}

// The line shows the total as last worked out, not a sum of the slots as they are now.
TEST(TotalLine, ReadsTheStoredTotalNotTheSlots) {
    CharacterState state;
    // The costs set here add up to 13 + 6 = 19, which would read as 6 white and 1 red. The stored
    // 4 gives 1 white and 1 red, so the white number tells the two apart.
    state.abilitiesCost = 13;
    state.actions(1) = {.name = "Flight", .level = 2, .cost = 6};
    state.totalCost = 4;
    EXPECT_EQ(totalLine(state), "1 white stones 1 red stones");
}

}  // namespace
}  // namespace chargen
