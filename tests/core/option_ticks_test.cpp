/*
 * Checks a set of ticked option controls, keyed by control name and index together, that keeps the
 * caption given with the tick. The tests fill it through tick and read it back through isSet,
 * caption and count; a control that was not ticked reads as not set, with an empty caption.
 */
#include "core/option_ticks.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

TEST(OptionTicks, OnlyTheTickedControlsAreSetEachWithItsCaption) {
    OptionTicks ticks;
    ticks.tick({"VisX"}, "X-Ray Vision");
    ticks.tick({"Body", 0}, "Body Travels with You");
    ticks.tick({"Bone2"}, "Level 2");

    struct Case {
        OptionControl control;
        bool set;
        std::string_view caption;
    };
    const Case cases[] = {
        {{"VisX"}, true, "X-Ray Vision"},
        {{"Body", 0}, true, "Body Travels with You"},
        {{"Bone2"}, true, "Level 2"},
        // The index is part of the name: the element of an array is not the plain control.
        {{"Body"}, false, ""},
        {{"VisX", 0}, false, ""},
        {{"Bone1"}, false, ""},
        {{"visx"}, false, ""},
        {{""}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control.name) + "/" + std::to_string(c.control.index));
        EXPECT_EQ(ticks.isSet(c.control), c.set);
        EXPECT_EQ(ticks.caption(c.control), c.caption);
    }
    // Asking about controls that are not ticked must not add them: after the eight lookups above
    // there are still three entries.
    EXPECT_EQ(ticks.count(), 3);
}

TEST(OptionTicks, TickingAgainKeepsOneEntryWithTheLatestCaption) {
    OptionTicks ticks;
    ticks.tick({"optreg"}, "Regular");
    ticks.tick({"optreg"}, "Again");
    // The second tick replaces the caption of the first, so the count stays at 1.
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(ticks.caption({"optreg"}), "Again");
}

TEST(OptionTicks, NothingIsSetInAnEmptyValue) {
    const OptionTicks none;
    EXPECT_FALSE(none.isSet({"optreg"}));
    EXPECT_EQ(none.caption({"optreg"}), "");
    EXPECT_EQ(none.count(), 0);
}

}  // namespace
}  // namespace chargen
