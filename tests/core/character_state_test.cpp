/*
 * Checks that the slots of the character record and the named fields it hands out are two views of
 * the same data: a value set on one action, modifier or challenge slot must appear under the right
 * name at the right place and nowhere else. Each case starts from a fresh record and compares the
 * whole result with a blank one changed in that one place. A second test fixes what makes a slot
 * free.
 */
#include "core/character_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace chargen {
namespace {

// The generic lambda in slotFields finds these overloads by ordinary name lookup, so they must be
// declared above it.
std::string asText(std::int16_t number) {
    return std::to_string(number);
}
std::string asText(const std::string& text) {
    return text;
}

// Every slot field of the record as forEachField hands it out, each slot as text.
std::map<std::string, std::vector<std::string>> slotFields(const CharacterState& s) {
    std::map<std::string, std::vector<std::string>> fields;
    forEachField(s, [&](std::string_view name, const auto& field) {
        // Keeps the containers and drops the strings, which have begin() too; c_str() tells them
        // apart. Fields that hold a single number or text are skipped.
        if constexpr (
            requires { field.begin(); } && !requires { field.c_str(); }) {
            auto& items = fields[std::string(name)];
            for (const auto& item : field) {
                items.push_back(asText(item));
            }
        }
    });
    return fields;
}

TEST(ForEachField, ShowsEachSlotMemberUnderItsOwnNameAtItsOwnSlot) {
    struct Case {
        std::function<void(CharacterState&)> set;
        std::string field;
        int slot;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {[](CharacterState& s) { s.actions(1).name = "Flight"; }, "actionNames", 1, "Flight"},
        {[](CharacterState& s) { s.actions(2).level = 5; }, "actionLevels", 2, "5"},
        {[](CharacterState& s) { s.actions(3).cost = -7; }, "actionCosts", 3, "-7"},
        {[](CharacterState& s) { s.actions(4).number = 48; }, "actionNumbers", 4, "48"},
        {[](CharacterState& s) { s.actions(5).advantage1 = "Damage x2"; }, "actionAdvantage1", 5,
         "Damage x2"},
        {[](CharacterState& s) { s.actions(6).advantage2 = "Area"; }, "actionAdvantage2", 6, "Area"},
        {[](CharacterState& s) { s.actions(7).disadvantage1 = "Slow"; }, "actionDisadvantage1", 7, "Slow"},
        {[](CharacterState& s) { s.actions(9).disadvantage2 = "No Bonus"; }, "actionDisadvantage2", 9,
         "No Bonus"},
        {[](CharacterState& s) { s.modifiers(1).name = "Wealth"; }, "modifierNames", 1, "Wealth"},
        {[](CharacterState& s) { s.modifiers(4).cost = 90; }, "modifierCosts", 4, "90"},
        {[](CharacterState& s) { s.modifiers(8).level = 3; }, "modifierLevels", 8, "3"},
        {[](CharacterState& s) { s.challenges(2).text = "Techno-Organic Virus"; }, "challengeTexts", 2,
         "Techno-Organic Virus"},
        {[](CharacterState& s) { s.challenges(5).stones = 10; }, "challengeStones", 5, "10"},
    };
    const auto blank = slotFields(CharacterState{});
    // A slot field added to the record without a case here makes the counts differ and stops the
    // test.
    ASSERT_EQ(blank.size(), cases.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        CharacterState s;
        c.set(s);
        auto expected = blank;
        // Checked first because operator[] below would add a missing name instead of failing.
        ASSERT_TRUE(expected.contains(c.field));
        // Slots count from 1 and the vectors from 0; at() throws if the slot lies past the end.
        expected[c.field].at(static_cast<std::size_t>(c.slot - 1)) = c.shown;
        EXPECT_EQ(slotFields(s), expected);
    }
}

TEST(Slots, AreFreeWhenTheyHaveNoNameWhateverElseTheyHold) {
    EXPECT_TRUE(ActionSlot{}.isFree());
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((ActionSlot{.level = 4, .cost = 9, .advantage1 = "Area"}.isFree()));
    EXPECT_FALSE(ActionSlot{.name = "Flight"}.isFree());
    EXPECT_TRUE((ModifierSlot{.cost = 4, .level = 3}.isFree()));
    EXPECT_FALSE(ModifierSlot{.name = "Wealth"}.isFree());
    EXPECT_TRUE(ChallengeSlot{.stones = 10}.isFree());
    EXPECT_FALSE(ChallengeSlot{.text = "Techno-Organic Virus"}.isFree());
}

}  // namespace
}  // namespace chargen
