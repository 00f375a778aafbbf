// The stamps that let a kept copy pass over what has not changed: a copy is certainly the same until
// either side is handed out to be changed, and a stamp never makes two different values look the same.

#include <gtest/gtest.h>

#include <utility>

#include "core/character.h"
#include "core/character_state.h"
#include "core/option_ticks.h"

namespace chargen {
namespace {

TEST(ChangeStamp, ASlotHandedOutToBeChangedIsNoLongerTheSameAsItsCopy) {
    SlotArray<ModifierSlot, kModifierSlots> slots;
    slots(3).name = "Wealth";
    auto copy = slots;
    EXPECT_TRUE(slots.sameSlot(3, copy));
    EXPECT_TRUE(slots.sameSlot(4, copy));

    slots(3).cost = 5;
    EXPECT_FALSE(slots.sameSlot(3, copy));
    EXPECT_TRUE(slots.sameSlot(4, copy));  // only the slot handed out
    copy.copySlot(3, slots);
    EXPECT_TRUE(slots.sameSlot(3, copy));
    EXPECT_EQ(copy(3).cost, 5);

    // Walking the slots to change them hands out every one.
    for (auto& slot : slots) {
        slot.level = 1;
    }
    EXPECT_FALSE(slots.sameSlot(4, copy));
    // The stamps are no part of the value.
    copy = slots;
    copy(1).name = "";
    EXPECT_EQ(copy, slots);
}

TEST(ChangeStamp, TicksThatWereNeverCopiedFromOneAnotherAreNeverTakenForTheSame) {
    OptionTicks a;
    OptionTicks b;
    EXPECT_TRUE(a.sameTicks(b));  // both never changed: both empty
    a.tick({"VisX"}, "X-Ray");
    b.tick({"VisX"}, "X-Ray");
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.sameTicks(b));
    auto copy = a;
    EXPECT_TRUE(copy.sameTicks(a));
    a.untick({"VisAura"});  // nothing to take away, and still no longer certainly the same
    EXPECT_FALSE(copy.sameTicks(a));
    // What is moved away is certainly not what it was.
    auto moved = std::move(copy);
    EXPECT_FALSE(copy.sameTicks(moved));  // NOLINT(bugprone-use-after-move): the moved-from is the point
}

TEST(ChangeStamp, SlotArraysSayTheirFirstFreeAndLastTakenSlot) {
    SlotArray<ChallengeSlot, kChallengeSlots> slots;
    EXPECT_EQ(slots.firstFree(), 1);
    EXPECT_EQ(slots.lastTaken(), 0);
    slots(1).text = "Phobia";
    slots(4).text = "Enemy";
    EXPECT_EQ(slots.firstFree(), 2);
    EXPECT_EQ(slots.lastTaken(), 4);
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        slots(slot).text = "Taken";
    }
    EXPECT_EQ(slots.firstFree(), 0);
    EXPECT_EQ(slots.lastTaken(), kChallengeSlots);
}

// The modified marker's comparison: a copy and what it was copied from, then one change at a time.
TEST(SameFiledCharacter, TellsEveryChangeAFileWouldKeepAndNoWorkingField) {
    Character saved;
    saved.identity.name = "Vex";
    saved.state.actions(2).name = "Flight";
    saved.options.tick({"flightfit1"}, "Fitness");
    struct Case {
        const char* what;
        void (*change)(Character&);
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](Character&) {}, true},
        {"a slot handed out, left as it was", [](Character& c) { c.state.actions(2).name = "Flight"; }, true},
        {"a tick given again", [](Character& c) { c.options.tick({"flightfit1"}, "Fitness"); }, true},
        {"the slot being edited", [](Character& c) { c.state.currentActionSlot = 4; }, true},
        {"the last edit choice", [](Character& c) { c.state.editChoice = "3"; }, true},
        {"the identity", [](Character& c) { c.identity.team = "X"; }, false},
        {"an ability text", [](Character& c) { c.abilities.speed = "4"; }, false},
        {"a tick", [](Character& c) { c.options.untick({"flightfit1"}); }, false},
        {"the name box", [](Character& c) { c.nameBox = "Fire"; }, false},
        {"a figure", [](Character& c) { c.state.actionRange = 6; }, false},
        {"an action slot", [](Character& c) { c.state.actions(9).name = "Ninja"; }, false},
        {"a modifier slot", [](Character& c) { c.state.modifiers(1).cost = 1; }, false},
        {"a challenge slot", [](Character& c) { c.state.challenges(5).cardName = "Bob"; }, false},
    };
    for (const auto& c : cases) {
        Character now = saved;
        c.change(now);
        EXPECT_EQ(sameFiledCharacter(now, saved), c.same) << c.what;
        EXPECT_EQ(sameFiledCharacter(saved, now), c.same) << c.what;
    }
}

}  // namespace
}  // namespace chargen
