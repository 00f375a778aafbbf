#include <gtest/gtest.h>

#include <set>

#include "forms/action_editor.h"
#include "forms/form1.h"
#include "forms/form1_tables.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

class ActionEditor : public ::testing::Test {
  protected:
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    void SetUp() override {
        m.userChoose("Actions");
        m.userClick(m.id("cmdAdd"));
    }
    void pickAction(const std::string& action) { m.userPick(m.id({"action", 0}), action); }
    std::set<std::string> shownFrames() const {
        std::set<std::string> shown;
        for (const auto& frame : actionOptionFrames()) {
            if (m.visible({frame.name, frame.index})) {
                shown.insert(Ref(frame.name, frame.index).text());
            }
        }
        return shown;
    }
};

// Each entry shows the frame its panel names and the name box with its prompt, and every entry but "Steal
// Superpower" the level list and the first advantage and disadvantage lists; the window's tables are
// held to the panels by the table tests.
TEST_F(ActionEditor, EveryCatalogueEntryShowsExactlyItsControls) {
    int withFrame = 0;
    int withNameBox = 0;
    // Start from the busiest panel each time, so that whatever a pick must hide is shown before it.
    for (const auto& action : actionCatalogue()) {
        SCOPED_TRACE(action);
        pickAction("Mastery of Element");
        pickAction(action);
        std::set<std::string> expectedFrames;
        for (const auto& panel : actionPanels()) {
            if (panel.action == action) {
                expectedFrames.insert(Ref(panel.frame.name, panel.frame.index).text());
            }
        }
        withFrame += expectedFrames.empty() ? 0 : 1;
        EXPECT_EQ(shownFrames(), expectedFrames);
        const bool levelAndFirstChoices = action != kStealSuperpower;
        EXPECT_EQ(m.visible("cmbLevel"), levelAndFirstChoices);
        EXPECT_EQ(m.visible("ad1"), levelAndFirstChoices);
        EXPECT_EQ(m.visible("dad1"), levelAndFirstChoices);
        const ActionNameBox* box = nullptr;
        for (const auto& b : actionNameBoxes()) {
            box = b.action == action ? &b : box;
        }
        EXPECT_EQ(m.visible("txtenter"), box != nullptr);
        if (box != nullptr) {
            EXPECT_EQ(m.text("txtenter"), box->prompt);
            ++withNameBox;
        }
        EXPECT_TRUE(platform.messages.empty());
    }
    EXPECT_EQ(withFrame, static_cast<int>(actionPanels().size()));
    EXPECT_EQ(withNameBox, static_cast<int>(actionNameBoxes().size()));
}

TEST_F(ActionEditor, ATextThatNamesNoActionShowsNoPanel) {
    pickAction("Mastery of Element");
    m.userType(m.id({"action", 0}), "Telepathy ");  // typing raises nothing
    EXPECT_EQ(shownFrames(), std::set<std::string>{"masteryelement1"});
    m.userPick(m.id({"action", 0}), "Flying");  // as if it were picked: no frame, no name box
    EXPECT_TRUE(shownFrames().empty());
    EXPECT_FALSE(m.visible("txtenter"));
    EXPECT_TRUE(m.visible("cmbLevel"));
    EXPECT_TRUE(m.visible("ad1"));
    EXPECT_TRUE(m.visible("dad1"));
}

TEST_F(ActionEditor, FrameCaptionsThatDifferFromTheirAction) {
    const std::pair<const char*, const char*> cases[] = {
        {"Telekenisis", "Telekinesis"},
        {"Metamorphosis", "Metamorphasis"},
        {"Mastery of Magic", "Master of Magic"},
        {"Energy Absorption/Reflection", "Enegry Absoption"},
    };
    for (const auto& [action, caption] : cases) {
        pickAction(action);
        const auto frames = shownFrames();
        ASSERT_EQ(frames.size(), 1u) << action;
        const auto parsed = parseRef(*frames.begin());
        EXPECT_EQ(m.caption({parsed->name, parsed->index}), caption);
    }
}

}  // namespace
}  // namespace chargen
