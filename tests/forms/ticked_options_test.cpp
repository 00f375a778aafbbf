#include "forms/ticked_options.h"

#include <gtest/gtest.h>

#include "core/action_rules.h"
#include "core/modifier_rules.h"
#include "forms/form1_tables.h"

namespace chargen {
namespace {

FormModel makeForm() {
    return FormModel(
        {.name = "Test", .caption = "Test", .clientWidth = 1000, .clientHeight = 1000},
        {
            {.name = "box", .kind = ControlKind::Frame},
            {.name = "optA", .kind = ControlKind::OptionButton, .container = "box", .initial = "A"},
            {.name = "optB", .kind = ControlKind::OptionButton, .container = "box", .initial = "B"},
            {.name = "chk", .index = 0, .kind = ControlKind::CheckBox, .initial = "Tick"},
            {.name = "chk", .index = 1, .kind = ControlKind::CheckBox, .initial = "Other"},
            {.name = "lbl", .kind = ControlKind::Label, .initial = "Label"},
        });
}

TEST(TickedOptions, GathersTheTickedAndSelectedControlsWithTheirCaptions) {
    auto form = makeForm();
    EXPECT_EQ(tickedOptions(form).count(), 0);

    form.userSelect(form.id("optA"));
    form.userCheck(form.id({"chk", 1}), 1);
    auto ticks = tickedOptions(form);
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_TRUE(ticks.isSet({"optA"}));
    EXPECT_EQ(ticks.caption({"optA"}), "A");
    EXPECT_TRUE(ticks.isSet({"chk", 1}));
    EXPECT_EQ(ticks.caption({"chk", 1}), "Other");
    EXPECT_FALSE(ticks.isSet({"chk", 0}));
    EXPECT_FALSE(ticks.isSet({"lbl"}));

    // A value is what the window held when it was gathered: later clicks need a new one.
    form.userSelect(form.id("optB"));
    form.userCheck(form.id({"chk", 1}), 0);
    EXPECT_TRUE(ticks.isSet({"optA"}));
    ticks = tickedOptions(form);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_FALSE(ticks.isSet({"optA"}));
    EXPECT_EQ(ticks.caption({"optB"}), "B");
}

// A rule that named a control the window lacks would never see it ticked, and price the option as if it
// were never chosen; so every control the pricing rules read is a check box or option button of Form1.
TEST(TickedOptions, EveryControlThePricingRulesReadIsAnOptionOfTheWindow) {
    const FormModel form{form1Window(), form1Controls(), form1Menus()};
    std::vector<OptionControl> read;
    for (const auto& rule : actionRules()) {
        for (const auto& option : rule.options) {
            read.push_back(option.control);
        }
    }
    for (const auto& rule : modifierNumberRules()) {
        for (const auto& option : rule.options) {
            read.push_back(option.control);
        }
    }
    for (const auto vision : visionReadingOrder()) {
        read.push_back({vision});
    }
    for (const auto& control : read) {
        const auto id = form.find(control.name, control.index);
        ASSERT_TRUE(id.has_value()) << control.name << "(" << control.index << ")";
        EXPECT_TRUE(hasValue(form.control(*id).kind)) << control.name;
    }
}

}  // namespace
}  // namespace chargen
