// The window's option captions on the cards: every check box and option button of the main window ticked,
// with the captions of their table rows, and each action's extra lines read from them.

#include <gtest/gtest.h>

#include "forms/form1_tables.h"
#include "sheet/action_card.h"
#include "tests/forms/every_option.h"

namespace chargen {
namespace {

// Each test gets a fresh fixture: the window model is built from the form tables, a single tick
// set is taken from it, and card() runs one action name at a time against that set. The tests
// compare the whole returned text, so a missing line, an extra line or a changed order fails just
// as a wrong caption does. Since card() is const and starts from a new ActionCard on each call,
// the rows of a loop can't influence one another.
class WindowOptionsOnActionCards : public ::testing::Test {
  protected:
    // Reading window here relies on the order of the members, not on this list: C++ initialises
    // them as declared, so the model is complete before everyOptionOf walks it.
    WindowOptionsOnActionCards() : allTicked(everyOptionOf(window)) {}

    // Returns the finished text of one action's card. The card starts with a head and no lines, so
    // whatever follows "HEAD\r\n" in the result was added for the action, and a result without
    // "HEAD" means that the head itself was replaced.
    std::string card(std::string_view action) const {
        ActionCard text{.head = "HEAD\r\n", .lines = {}};
        // The inputs differ from each other so that each can be recognised in the output: range 6
        // gives "Range 6" for "Hex-Spheres", animalSenses 2 gives the same line twice for
        // "Hunting/Tracking", and nameBox turns the head of "Mastery of Element" into "Mastery of
        // Fire". "Personalized Actions" shows both the name and the number, as "Fire       5".
        // Changing a value here means changing those expected rows too.
        applyActionCardExtras(text, action, "5",
                              {.ticks = allTicked, .range = 6, .animalSenses = 2, .nameBox = "Fire"},
                              CardPage::Accepted);
        // The extras were written into text by the call above, so the card may be turned into a
        // string only after it.
        return actionCardText(text);
    }

    // Must stay declared above allTicked, which is computed from it; swapped, the constructor
    // would read a model that does not exist yet.
    FormModel window{form1Window(), form1Controls(), form1Menus()};
    OptionTicks allTicked;
};

// Every row with every option ticked (and "Medical" as the Healing choice, since both count as set and
// the first one wins): the fixed lines, the captions in their order, the range, and the two rows that
// replace the card.
// clang-format off
const std::pair<const char*, const char*> kAllTicked[] = {
    {"Astral Travel", "HEAD\r\n\r\nBody Travels with You\r\nCan Take Others"},
    {"Computers", "HEAD\r\n\r\nIntelegence Bonus\r\nCan Interface Directly"},
    {"Drain Energy", "HEAD\r\n\r\nImproved Drain\r\nUse at Range 2\r\nTied to Location\r\nRedirect as Force Blast\r\nDeath Factor"},
    {"Fear", "HEAD\r\n\r\nAbsorb Fear"},
    {"Fireworks", "HEAD\r\n\r\nAditional Element"},
    {"Flight", "HEAD\r\n\r\nSpeed 2 when carrying someone\r\nLimited Maneuverability\r\nMaximum speed is 5"},
    {"Force Blast", "HEAD\r\n\r\nRange 6\r\nAditional Element"},
    {"Energy Absorption/Reflection", "HEAD\r\n\r\nSound/Light Transduction"},
    {"Acrobatics", "HEAD\r\n\r\nAgility or Strength Bonus\r\nSubtract action number from falling damage"},
    {"Biocomputing", "HEAD\r\n\r\nCombine stones with other actions"},
    {"Black Ops/Spying", "HEAD\r\n\r\nAgility or Strength Bonus\r\nGeneral spying skills and training"},
    {"Blasting", "HEAD\r\n\r\n2x Damage\r\nFree Force field for self passengers"},
    {"Buisness Skills", "HEAD\r\n\r\nAgility or Strength Bonus\r\nIntelegence Bonus"},
    {"Charge Objects", "HEAD\r\n\r\nWeapon Modifier\r\n2x Damage"},
    {"Combat, Close", "HEAD\r\n\r\nAbility Bonus or weapon modifier"},
    {"Combat, Ranged", "HEAD\r\n\r\nAgility or Strength Bonus\r\nWeapon modifier"},
    {"Concentration", "HEAD\r\n\r\nIntellegence Bonus"},
    {"Create Illusions", "HEAD\r\n\r\nCreate one illusion per panel\r\nDuration: one stone per illusion per pannel"},
    {"Force Field", "HEAD\r\n\r\nEffective against Mental Attcks\r\nEffective against magic"},
    {"Gambling", "HEAD\r\n\r\nIntellegence bonus\r\nAgility bonus(while Cheating)"},
    {"General Knowladge", "HEAD\r\n\r\nIntellegence bonus"},
    {"Genetic Engineering", "HEAD\r\n\r\nIntellegence bonus\r\nCan only Enhance subject\r\nNo labratory needed"},
    {"Healing", "HEAD\r\n\r\nMedical"},
    {"Hex-Spheres", "HEAD\r\n\r\nRange 6"},
    {"Hunting/Tracking", "HEAD\r\n\r\nOne Level less due to animal senses\r\nOne Level less due to animal senses"},
    {"Inventing", "HEAD\r\n\r\nIntellegence Bonus"},
    {"Invisibility", "HEAD\r\n\r\nDuration 1 stone per pannel"},
    {"Mastery of Element", "Mastery of Fire\r\n\r\nAbsorb Same Element Attacks\r\nCombine with Close/Ranged Combat\r\nRegenerate when in element\r\nForce Field while using Element\r\nAccumulate Energy\r\nCreate/Manipulate Element\r\nElemental Force Blast\r\nImunity to Element\r\nTransform into element"},
    {"Mastery of Death", "HEAD\r\n\r\nCall Undead\r\nRead Corpses\r\nComunicate With the Dead"},
    {"Mastery of Magnitism", "HEAD\r\n\r\nAbsorb Same Element Attacks\r\nCombine with Close/Ranged Combat\r\nRegenerate when in element\r\nForce Field while using Element\r\nAccumulate Energy\r\nCreate/Manipulate Element\r\nElemental Force Blast\r\nImunity to Element\r\nTransform into element"},
    {"Metamorphosis", "HEAD\r\n\r\nDuration = 1 hour or 1 red per pannel\r\nOnly New Alternative Form Posible"},
    {"Ninja", "HEAD\r\n\r\nAbility bonus and weapon mod or 2 weapon mods"},
    {"Personalized Actions", "Fire       5\r\n"},
    {"Pheromones", "HEAD\r\n\r\nArea attack vs durability to stun or do damage\r\nDuration = stones of 'damage'\r\nRange 6"},
    {"Phoenix Force", "HEAD\r\n\r\n2x action number of free stones per panel"},
    {"Power Cosmic", "HEAD\r\n\r\nChange ability/Action number at will\r\nCant be improved"},
    {"Psi-Weapon", "HEAD\r\n\r\nCombine with close/ranged combat"},
    {"Shrink", "HEAD\r\n\r\nInsect Strength"},
    {"Technology", "HEAD\r\n\r\nIntellegence bonus"},
    {"Telekenisis", "HEAD\r\n\r\nIntelligence Bonus\r\nBought Through Telepathy\r\nWeapon Modifier"},
    {"Telepathy", "HEAD\r\n\r\nAsteral Projection\r\nTelepathic Comunication\r\nProject Thoughts/Control Others\r\nHear Voices of Spirits of the dead\r\nEmpathy\r\nIntelligence Bonus\r\nMental Block\r\nMind Swap\r\nCan't Read Minds\r\nRead thoughts from object previously handled\r\nGenerate Pain by Touch\r\nPosses Others\r\nPsychometry\r\nReflect Mental attacks back\r\nRepair Minds\r\nMental Bolts\r\nRequires eye contact\r\nCreate Links with others\r\nCreate Illusions"},
    {"Teleportation", "HEAD\r\n\r\nSpend 1 red stone per guest\r\nOnly Teleport to places you've been\r\nOther Dimension\r\nRange Limit 3 miles\r\nDo not have to travel to send others\r\nOpen Portal for Others to return\r\nTravel through other Realm\r\nInterstellar Distances\r\nSee through Portal\r\nTime Travel"},
    {"Thieving", "HEAD\r\n\r\nAgility bonus"},
    {"Tongue/Tail/Tendril Whip", "HEAD\r\n\r\nWeapon Modifier"},
    {"Unstopable", "HEAD\r\n\r\nStrength or Speed Bonus\r\n2x Damage"},
    {"Ventriloquism", "HEAD\r\n\r\nRange = 5' per stone"},
    {"Wall-Crawling/Climbing", "HEAD\r\n\r\nStrength or Agility Bonus"},
    {"Web-Slinging", "HEAD\r\n\r\nAgility Bonus"},
    {"Mastery of Magic", "HEAD\r\n\r\nAccumulate Energies\r\nIncrease Action Number"},
};
// clang-format on

TEST_F(WindowOptionsOnActionCards, EveryRowWithEveryOptionTicked) {
    // All rows share one tick set, so an action that picked up another action's caption would show
    // it here as an extra line.
    for (const auto& [action, expected] : kAllTicked) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
        // action name tells which row failed.
        EXPECT_EQ(card(action), expected) << action;
    }
}

// With all options ticked, an unchanged card can't be put down to an option that was merely unset.
TEST_F(WindowOptionsOnActionCards, ActionsWithoutARowAddNothing) {
    // The last entries probe the lookup itself: an empty name matches nothing, and "acrobatics"
    // gets no lines although "Acrobatics" does, so names are matched with regard to case.
    for (const char* action :
         {"Growth", "Leadership", "Manipulate Mutagenic Fields", "Phase Shift", "Power Boost",
          "Shape Shifting", "Social Skills", "Steal Superpower", "Streching", "Vehicle Operation", "Sorcery",
          "Summoning", "Witchcraft", "Magical Travel", "", "Enhanced Abilities", "acrobatics"}) {
        // The head keeps its single line break: the blank line that separates head and extras
        // appears only when there are extras to print.
        EXPECT_EQ(card(action), "HEAD\r\n") << action;
    }
}

}  // namespace
}  // namespace chargen
