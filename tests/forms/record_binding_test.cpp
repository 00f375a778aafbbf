// What holds the character: every box, list and option of the main window writes its member of the record
// when the user changes it, and shows what the record holds after every command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_rules.h"
#include "core/modifier_rules.h"
#include "core/option_controls.h"
#include "forms/form1.h"
#include "forms/form1_tables.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

struct Window {
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    Record record() const { return {form.record(), form.editorInputs()}; }
};

// A box or list the record does not hold would keep what was typed only until the next command drew the
// record into the window, and no file, sheet or undo would ever see it.
TEST(RecordBinding, EveryBoxAndListWritesTheRecordAndKeepsWhatWasTyped) {
    const FormModel table{form1Window(), form1Controls(), form1Menus()};
    for (ControlId id = 0; id < table.controlCount(); ++id) {
        if (!hasText(table.control(id).kind)) {
            continue;
        }
        Window w;
        const auto before = w.record();
        const std::string typed = "typed into " + table.refText(id);
        w.m.userType(id, typed);
        EXPECT_NE(w.record(), before) << table.refText(id) << " holds nothing of the record";
        w.m.userChoose("Help");  // a command that changes no input: the window is drawn from the record
        EXPECT_EQ(w.m.control(id).text, typed) << table.refText(id);
    }
}

TEST(RecordBinding, EveryCheckBoxAndOptionButtonIsATickWithItsCaption) {
    const FormModel table{form1Window(), form1Controls(), form1Menus()};
    for (ControlId id = 0; id < table.controlCount(); ++id) {
        const auto& c = table.control(id);
        if (!hasValue(c.kind)) {
            continue;
        }
        Window w;
        if (c.kind == ControlKind::OptionButton) {
            w.m.userSelect(id);
        } else {
            w.m.userCheck(id, 1);
        }
        const auto& ticks = w.form.record().options;
        ASSERT_TRUE(ticks.isSet({c.name, c.index})) << table.refText(id);
        EXPECT_EQ(ticks.caption({c.name, c.index}), c.caption) << table.refText(id);
        EXPECT_EQ(ticks.count(), 1) << table.refText(id);
        if (c.kind == ControlKind::CheckBox) {
            w.m.userCheck(id, 0);
            EXPECT_EQ(w.form.record().options.count(), 0) << table.refText(id);
        }
    }
}

TEST(RecordBinding, SelectingAnOptionButtonTakesTheTickOfTheOtherOneInItsFrame) {
    Window w;
    w.m.userSelect(w.m.id("optreg"));
    w.m.userSelect(w.m.id("optadvanced"));
    const auto& ticks = w.form.record().options;
    EXPECT_FALSE(ticks.isSet({"optreg"}));
    EXPECT_TRUE(ticks.isSet({"optadvanced"}));
    EXPECT_EQ(w.m.value("optreg"), 0);
}

// The ability options are check boxes among the ticks and the abilities' own flags: both follow the box,
// also when a refused tick is put back.
TEST(RecordBinding, ARefusedTickOrPickIsTakenBackFromTheRecordWithTheControl) {
    Window w;
    w.m.userChoose("abilities");
    w.m.userPick(w.m.id("cmbstrength1"), "2");
    w.m.userChoose("mods");
    w.m.userClick(w.m.id("cmdAddMod"));
    w.m.userPick(w.m.id("Modifier"), "Vision, Enhanced");
    w.m.userType(w.m.id("cmbModLevel"), "32759");
    w.m.userCheck(w.m.id("VisBlind"), 1);
    w.m.userClick(w.m.id("cmdcompilemod"));
    w.m.userClick(w.m.id("cmdAccept"));
    ASSERT_EQ(w.form.state().totalCost, 32767);

    w.m.userChoose("abilities");
    w.m.userCheck(w.m.id("chkint1"), 1);
    w.m.userPick(w.m.id("cmbstrength1"), "3");
    ASSERT_EQ(w.platform.messages.size(), 2U);
    const auto& character = w.form.record();
    EXPECT_FALSE(character.abilities.specialIntelligence);
    EXPECT_FALSE(character.options.isSet({"chkint1"}));
    EXPECT_EQ(character.abilities.strength, "2");
    EXPECT_EQ(w.m.value("chkint1"), 0);
    EXPECT_EQ(w.m.text("cmbstrength1"), "2");

    w.m.userPick(w.m.id("cmbstrength1"), "1");
    w.m.userCheck(w.m.id("chkint1"), 1);
    EXPECT_TRUE(w.form.record().abilities.specialIntelligence);
    EXPECT_TRUE(w.form.record().options.isSet({"chkint1"}));
}

// A check box written into the window's tables by hand, past the option table, would be ticked in the
// record and written to a file that the program's own reader then refuses.
TEST(RecordBinding, EveryCheckBoxAndOptionButtonOfTheWindowIsAnOptionAFileMayTick) {
    const FormModel table{form1Window(), form1Controls(), form1Menus()};
    int options = 0;
    for (ControlId id = 0; id < table.controlCount(); ++id) {
        const auto& c = table.control(id);
        if (!hasValue(c.kind)) {
            continue;
        }
        ++options;
        const auto* row = findOptionControl({c.name, c.index});
        ASSERT_NE(row, nullptr) << table.refText(id);
        EXPECT_EQ(row->caption, c.caption) << table.refText(id);
    }
    EXPECT_EQ(options, static_cast<int>(optionControls().size()));
}

// A rule that named a control the window lacks would never see it ticked, and price the option as if it
// were never chosen; so every control the pricing rules read is a check box or option button of Form1.
TEST(RecordBinding, EveryControlThePricingRulesReadIsAnOptionOfTheWindow) {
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
