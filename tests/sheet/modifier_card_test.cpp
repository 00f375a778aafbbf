/*
 * Makes modifier cards from hand-made slots, ticked options and character records, and compares
 * the whole printed text, line breaks included. Each card that a slot accepts takes one path:
 * acceptedModifierCard builds it from the slot, the level as typed, the ticks and the record, and
 * modifierCardText turns it into text. The ModifierCardLines tests share a fixture whose record
 * names the modifiers and actions that add lines to other cards.
 */
#include "sheet/modifier_card.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/sheet/option_captions.h"

namespace chargen {
namespace {

using cards::ticksOf;

// The typed level text travels beside the slot, so a test can let it differ from slot.level.
std::string cardOf(const ModifierSlot& slot, std::string_view levelText, const OptionTicks& ticks,
                   const CharacterState& state) {
    return modifierCardText(acceptedModifierCard(slot, levelText, {.ticks = ticks, .state = state}));
}

// The opening lines: the name, six spaces and the level as typed when there is one, then the cost in
// stones. A modifier without option lines has nothing more, whatever is ticked.
TEST(ModifierCard, OpensWithNameLevelAndCost) {
    struct Case {
        ModifierSlot slot;
        const char* levelText;
        const char* card;
    };
    // Three red stones make one white: 7 is 2 white and 1 red, 14 is 4 white and 2 red. With no
    // remainder, as for 6 and 0, the red part is left out. Level 5 typed as 05 prints 05, and
    // level 2 with nothing typed prints no level.
    const Case cases[] = {
        {{.name = "Animal Senses", .cost = 7, .level = 3},
         "3",
         "Animal Senses      3\r\n2 white stones 1 red stones\r\n"},
        {{.name = "Armor Penetration", .cost = 6}, "", "Armor Penetration\r\n2 white sones\r\n"},
        {{.name = "Immovability", .cost = 0, .level = 5}, "05", "Immovability      05\r\n0 white sones\r\n"},
        {{.name = "Wealth", .cost = 14, .level = 2}, "", "Wealth\r\n4 white stones 2 red stones\r\n"},
    };
    // A card that printed these ticks without regard to its own name would grow extra lines here.
    const auto everything = ticksOf({"ToughAP", "Bone1", "clawretract", "optreg", "PrescienceLimited",
                                     "ReconstituteNext", "VisAura", "InvulnerabilityPhysical"});
    const CharacterState state;
    for (const auto& c : cases) {
        EXPECT_EQ(cardOf(c.slot, c.levelText, everything, state), c.card) << c.slot.name;
    }
}

// This card never went through acceptedModifierCard, which prints a stones line even for a cost of
// 0.
TEST(ModifierCard, OfAFreeSlotIsEmpty) {
    EXPECT_EQ(modifierCardText(ModifierSlot{}.card), "");
}

// The option lines under a cost of 9 red stones, with two "Animal Senses" modifiers, one "Streching"
// action, and limited prescience asked for the action in slot 2.
class ModifierCardLines : public ::testing::Test {
  protected:
    // Two slots hold the same name, so that counting can be told from merely finding it.
    // GoogleTest builds a new fixture for each test, so a test may change the record freely.
    ModifierCardLines() {
        state.modifiers(3).name = "Animal Senses";
        state.modifiers(5).name = "Animal Senses";
        state.actions(4).name = "Streching";
        state.actions(2).name = "Telepathy";
        state.prescienceActionSlot = 2;
    }

    // The level stays 1 whatever text is passed, so the level text alone tells the cases of one
    // modifier and one set of ticks apart.
    std::string card(const char* name, const char* levelText, const std::vector<std::string>& ticked) const {
        return cardOf({.name = name, .cost = 9, .level = 1}, levelText, ticksOf(ticked), state);
    }

    CharacterState state;
};

TEST_F(ModifierCardLines, FollowTheOptionsAndTheRecord) {
    struct Case {
        const char* name;
        const char* levelText;
        std::vector<std::string> ticked;
        const char* card;
    };
    // Lines keep the card's own order, not the ticking order: with Tough2x ticked before ToughAP,
    // the armor line still comes first. Bone3 with Bone1 prints only +1 Weapons. Toughness without
    // level text drops its option lines although both are ticked. The last option line has no line
    // break after it, while a card without options ends in one.
    const Case cases[] = {
        {"Reflexive Dodge",
         "2",
         {},
         "Reflexive Dodge      2\r\n3 white sones\r\n\r\n1 level less because of Animal Senses\r\n"
         "1 level less because of Animal Senses"},
        {"Toughness",
         "4",
         {"Tough2x", "ToughAP"},
         "Toughness      4\r\n3 white sones\r\n\r\nNullifies Armor Pennetration\r\nNo 2x Dammage\r\n"
         "1 level less because of stretcing"},
        {"Toughness", "", {"Tough2x", "ToughAP"}, "Toughness\r\n3 white sones\r\n"},
        {"Bone Weapons", "", {"Bone2"}, "Bone Weapons\r\n3 white sones\r\n\r\n+2 Weapons"},
        {"Bone Weapons", "", {"Bone3", "Bone1"}, "Bone Weapons\r\n3 white sones\r\n\r\n+1 Weapons"},
        {"Bone Weapons", "", {}, "Bone Weapons\r\n3 white sones\r\n"},
        {"Claws", "", {"clawretract"}, "Claws\r\n3 white sones\r\n\r\nRetractable"},
        {"Claws", "", {"Bone1"}, "Claws\r\n3 white sones\r\n"},
        {"Healing Factor",
         "3",
         {"optreg"},
         "Healing Factor      3\r\n3 white sones\r\n\r\nRegular\r\n"
         "Heal one white stone per hour and regenerate 3 red stones per 2 white per pannel"},
        {"Healing Factor",
         "3",
         {"optadvanced"},
         "Healing Factor      3\r\n3 white sones\r\n\r\nAdvanced\r\n"
         "Heal one white stone every 2 pannels and regenerate 3 red stones per 2 white per pannel"},
        {"Healing Factor", "3", {}, "Healing Factor      3\r\n3 white sones\r\n"},
        {"Invulnerability",
         "",
         {"InvulnerabilityEnergy", "InvulnerabilityMental"},
         "Invulnerability\r\n3 white sones\r\n\r\nMental Invulnerability\r\nEnergy Invulnerability"},
        {"Prescience",
         "1",
         {"PrescienceLimited"},
         "Prescience      1\r\n3 white sones\r\n\r\nLimited Prescience\r\nFor use with Telepathy"},
        {"Prescience", "1", {}, "Prescience      1\r\n3 white sones\r\n"},
        {"Reconstitute Self",
         "",
         {"ReconstituteNext"},
         "Reconstitute Self\r\n3 white sones\r\n\r\nReconstitute by next Panel"},
        {"Vision, Enhanced",
         "",
         {"VisX", "VisUV", "VisAura"},
         "Vision, Enhanced\r\n3 white sones\r\n\r\nSee Auras\r\nUltraiolet\r\nX-Ray Vision"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(card(c.name, c.levelText, c.ticked), c.card) << c.name << " [" << c.levelText << "]";
    }
}

// An answer that named no action (none given, 0, beyond the nine slots) leaves limited prescience off the
// card; an action slot still free gives the line with no name.
TEST_F(ModifierCardLines, NameTheActionPrescienceWasAskedFor) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {2, "Prescience\r\n3 white sones\r\n\r\nLimited Prescience\r\nFor use with Telepathy"},
        {9, "Prescience\r\n3 white sones\r\n\r\nLimited Prescience\r\nFor use with "},
        {0, "Prescience\r\n3 white sones\r\n"},
        {10, "Prescience\r\n3 white sones\r\n"},
        {-1, "Prescience\r\n3 white sones\r\n"},
    };
    for (const auto& [answer, text] : cases) {
        // The tick stays on in each case, so the answer alone decides whether the line appears.
        state.prescienceActionSlot = answer;
        EXPECT_EQ(card("Prescience", "", {"PrescienceLimited"}), text) << answer;
    }
}

// The record counts as it stands: no "Animal Senses" modifier or "Streching" action, no extra line.
TEST_F(ModifierCardLines, CountOnlyWhatTheRecordHolds) {
    // Slot 5 still holds the name, so one line of the two remains.
    state.modifiers(3) = {};
    state.actions(4).name = "Stretching";
    EXPECT_EQ(card("Reflexive Dodge", "", {}),
              "Reflexive Dodge\r\n3 white sones\r\n\r\n1 level less because of Animal Senses");
    // Level text is given because an empty one would drop the line as well, and the renamed action
    // would go untested.
    EXPECT_EQ(card("Toughness", "2", {}), "Toughness      2\r\n3 white sones\r\n");
}

}  // namespace
}  // namespace chargen
