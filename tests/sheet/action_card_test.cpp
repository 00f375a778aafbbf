/*
 * Checks the text of action cards: the extra lines alone, the card written when a slot is
 * accepted, and the card for the sheet's second page. A card is a head plus a list of lines, and
 * the expected strings are compared with what actionCardText joins from them, so they pin each
 * line break and space. The fixture supplies two option sets, all ticked and none ticked, which
 * the tests combine with a range, a count of animal senses and a name box.
 */
#include "sheet/action_card.h"

#include <gtest/gtest.h>

#include "tests/sheet/option_captions.h"

namespace chargen {
namespace {

class ActionCardExtras : public ::testing::Test {
  protected:
    // Every option the card tests know ticked: the rows read their own and no other.
    const OptionTicks allTicked = cards::everyListedOptionTicked();

    // Runs the extras over a card that holds only "HEAD", so the result shows whether an action
    // keeps the head it is given or replaces it, as Mastery of Element does.
    std::string card(std::string_view action, bool allSet, CardPage page = CardPage::Accepted,
                     int animalSenses = 2) {
        ActionCard text{.head = "HEAD\r\n", .lines = {}};
        applyActionCardExtras(text, action, "5",
                              {.ticks = allSet ? allTicked : noneTicked,
                               .range = 6,
                               .animalSenses = animalSenses,
                               .nameBox = "Fire"},
                              page);
        return actionCardText(text);
    }

    const OptionTicks noneTicked{};
};

TEST_F(ActionCardExtras, UntickedOptionsAddNothing) {
    // With nothing ticked, some rows still gain text: Computers gets its bonus line, Force Blast
    // prints the range of 6 from the inputs, and Mastery of Element writes a new head from the
    // name box.
    const std::pair<const char*, const char*> cases[] = {
        {"Flight", "HEAD\r\n"},
        {"Healing", "HEAD\r\n"},
        {"Computers", "HEAD\r\n\r\nIntelegence Bonus"},
        {"Force Blast", "HEAD\r\n\r\nRange 6"},
        {"Mastery of Element", "Mastery of Fire\r\n"},
        {"Genetic Engineering", "HEAD\r\n\r\nIntellegence bonus"},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(card(action, false), expected) << action;
    }
}

TEST_F(ActionCardExtras, HuntingTrackingOnceForEachAnimalSense) {
    // The count decides the number of lines, not the ticks: with every option ticked, a count of 0
    // still leaves the head alone.
    EXPECT_EQ(card("Hunting/Tracking", true, CardPage::Accepted, 0), "HEAD\r\n");
    EXPECT_EQ(card("Hunting/Tracking", true, CardPage::Accepted, 3),
              "HEAD\r\n\r\nOne Level less due to animal senses\r\nOne Level less due to animal senses\r\n"
              "One Level less due to animal senses");
}

TEST_F(ActionCardExtras, ThreeRowsStartWithTheBonusOnTheSheet) {
    // Flight is the contrast here, since its first line is not the bonus. The 5 in its last line
    // matches the level text that card() passes.
    const std::pair<const char*, const char*> cases[] = {
        {"Biocomputing", "HEAD\r\n\r\nAgility or Strength Bonus\r\nCombine stones with other actions"},
        {"Blasting",
         "HEAD\r\n\r\nAgility or Strength Bonus\r\n2x Damage\r\nFree Force field for self passengers"},
        {"Charge Objects", "HEAD\r\n\r\nAgility or Strength Bonus\r\nWeapon Modifier\r\n2x Damage"},
        {"Acrobatics", "HEAD\r\n\r\nAgility or Strength Bonus\r\nSubtract action number from falling damage"},
        {"Flight",
         "HEAD\r\n\r\nSpeed 2 when carrying someone\r\nLimited Maneuverability\r\nMaximum speed is 5"},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(card(action, true, CardPage::SheetPage2), expected) << action;
    }
}

// A slot accepted: header with the level as typed, cost line, extra lines as the options are now, then
// the choices the slot holds; a line added to the slot's card since stays below them.
TEST_F(ActionCardExtras, AcceptedCardComesFromTheSlotAndTheOptions) {
    struct Case {
        ActionSlot slot;
        const char* levelText;
        bool allSet;
        const char* text;
    };
    // The cost line splits the cost by three: 7 gives 2 white and 1 red, while 9 divides evenly
    // and gives 3 white. The level text is not normalised, so " 04" adds its own blank to the
    // seven spaces. Steal Superpower prints no level, and Mastery of Element and Personalized
    // Actions take their head from the name box and show no cost. The last row's old card must
    // vanish entirely.
    const Case cases[] = {
        {{.name = "Computers", .cost = 7, .advantage1 = "Area Effect"},
         "3",
         true,
         "Computers       3\r\n2 white stones 1 red stones\r\n\r\nIntelegence Bonus\r\nCan Interface Directly"
         "\r\nArea Effect"},
        {{.name = "Flight", .cost = 9}, " 04", false, "Flight        04\r\n3 white sones\r\n"},
        {{.name = "Steal Superpower",
          .level = 6,
          .cost = 4,
          .disadvantage1 = "Slow",
          .disadvantage2 = "Loud"},
         "2",
         true,
         "Steal Superpower       \r\n1 white stones 1 red stones\r\n\r\nSlow\r\nLoud"},
        {{.name = "Mastery of Element", .cost = 3, .advantage1 = "Area"},
         "2",
         false,
         "Mastery of Fire\r\n\r\nArea"},
        {{.name = "Personalized Actions", .cost = 3}, "2", true, "Fire       2\r\n"},
        {{.name = "Combat, Close", .cost = 6, .card = {.head = "old\r\n", .lines = {"Armor Penetration"}}},
         "1",
         true,
         "Combat, Close       1\r\n2 white sones\r\n\r\nAbility Bonus or weapon modifier"},
    };
    for (const auto& c : cases) {
        const ActionCardInputs in{
            .ticks = c.allSet ? allTicked : noneTicked, .range = 6, .animalSenses = 0, .nameBox = "Fire"};
        auto slot = c.slot;
        slot.card = acceptedActionCard(c.slot, c.levelText, in);
        EXPECT_EQ(actionCardText(slot.card), c.text) << c.slot.name;
        // The same "\r\n" fits every row because each line is joined with a break before it. After
        // a head that already ends in a break, as for Flight, it shows as an empty line.
        slot.card.lines.emplace_back("Armor Penetration");
        EXPECT_EQ(actionCardText(slot.card), std::string(c.text) + "\r\nArmor Penetration") << c.slot.name;
    }
}

// The sheet's second page: a header of the stored level, no cost and no choices; a slot with level 0
// (never used, or holding an action at 0) keeps its card and gets the extra lines again below it.
TEST_F(ActionCardExtras, SheetPage2CardComesFromTheSlotAndTheOptions) {
    const ActionCard accepted{.head = "Computers       3\r\n2 white stones 1 red stones\r\n",
                              .lines = {"Intelegence Bonus", "Armor Penetration"}};
    struct Case {
        ActionSlot slot;
        bool allSet;
        const char* text;
    };
    // Level 0 does not keep the card for every action: Steal Superpower, Personalized Actions and
    // Mastery of Element replace it even then. Computers at 0 keeps both accepted lines and gains
    // "Intelegence Bonus" a second time, while at level 3 the added "Armor Penetration" and the
    // advantage are dropped.
    const Case cases[] = {
        {{}, true, ""},
        {{.card = {.head = "", .lines = {"Armor Penetration"}}}, true, "\r\nArmor Penetration"},
        {{.name = "Computers", .level = 3, .cost = 7, .advantage1 = "Area", .card = accepted},
         true,
         "Computers       3\r\n\r\nIntelegence Bonus\r\nCan Interface Directly"},
        {{.name = "Computers", .level = 3, .card = accepted},
         false,
         "Computers       3\r\n\r\nIntelegence Bonus"},
        {{.level = 4, .card = accepted}, true, "       4\r\n"},
        {{.name = "Steal Superpower", .level = 0, .card = accepted}, true, "Steal Superpower       \r\n"},
        {{.name = "Computers", .level = 0, .card = accepted},
         false,
         "Computers       3\r\n2 white stones 1 red stones\r\n\r\nIntelegence Bonus\r\nArmor Penetration"
         "\r\nIntelegence Bonus"},
        {{.name = "Blasting", .level = 2},
         false,
         "Blasting       2\r\n\r\nAgility or Strength Bonus\r\n2x Damage\r\nFree Force field for self "
         "passengers"},
        {{.name = "Personalized Actions", .level = 5, .card = accepted}, false, "Fire       5\r\n"},
        {{.name = "Personalized Actions", .level = 0, .card = accepted}, false, "Fire       0\r\n"},
        {{.name = "Mastery of Element", .level = 0, .card = accepted},
         true,
         "Mastery of Fire\r\n\r\nAbsorb Same Element Attacks\r\nCombine with Close/Ranged Combat\r\n"
         "Regenerate when in element\r\nForce Field while using Element\r\nAccumulate Energy\r\n"
         "Create/Manipulate Element\r\nElemental Force Blast\r\nImunity to Element\r\nTransform into "
         "element"},
        {{.name = "Hex-Spheres", .level = 1}, false, "Hex-Spheres       1\r\n\r\nRange 6"},
    };
    for (const auto& c : cases) {
        const ActionCardInputs in{
            .ticks = c.allSet ? allTicked : noneTicked, .range = 6, .animalSenses = 0, .nameBox = "Fire"};
        const auto once = sheetPage2ActionCard(c.slot, in);
        EXPECT_EQ(actionCardText(once), c.text) << c.slot.name;
        // Opened again, a card with a header comes out the same; one kept at level 0 grows.
        auto again = c.slot;
        again.card = once;
        // Only rows that rebuild the card from a header are checked for a stable second pass.
        // Computers at level 0 must be left out, because each pass would add another bonus line.
        const bool header = c.slot.name == "Steal Superpower" || c.slot.level != 0;
        if (header) {
            EXPECT_EQ(sheetPage2ActionCard(again, in), once) << c.slot.name;
        }
    }
}

TEST(CardHeader, NameSevenSpacesLevelAndALineBreak) {
    EXPECT_EQ(formatCardHeader("Computers", "3"), "Computers       3\r\n");
    EXPECT_EQ(formatCardHeader("Steal Superpower", ""), "Steal Superpower       \r\n");
    EXPECT_EQ(formatCardHeader("", "4"), "       4\r\n");
    // appendCardLine works on the joined string and puts a break before the new line, which after
    // a header leaves one empty line.
    std::string card = formatCardHeader("Fear", "2");
    appendCardLine(card, "Absorb Fear");
    EXPECT_EQ(card, "Fear       2\r\n\r\nAbsorb Fear");
}

}  // namespace
}  // namespace chargen
