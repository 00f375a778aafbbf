#include <gtest/gtest.h>

#include <map>
#include <set>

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

// The actions that show something other than the plain level list and first advantage and
// disadvantage lists: their frame, and the name box with its prompt.
struct Panel {
    const char* frame;
    const char* nameBox;  // nullptr: hidden
    bool levelAndFirstChoices = true;
};
const std::map<std::string, Panel> kTellingRows = {
    {"Astral Travel", {"astral(0)", nullptr}},
    {"Computers", {"Computers1", nullptr}},
    {"Drain Energy", {"Drain1", nullptr}},
    {"Energy Absorption/Reflection", {"Absorb1", nullptr}},
    {"Fear", {"Fear1", nullptr}},
    {"Fireworks", {"Fireworks1", nullptr}},
    {"Flight", {"Flight1", nullptr}},
    {"Force Blast", {"Forceblast1", nullptr}},
    {"Force Field", {"Field1", nullptr}},
    {"Genetic Engineering", {"Gene1", nullptr}},
    {"Healing", {"heal1", nullptr}},
    {"Mastery of Element", {"masteryelement1", "Enter Element"}},
    {"Mastery of Magnitism", {"mastermag1", nullptr}},
    {"Mastery of Death", {"Masterdeath1", nullptr}},
    {"Metamorphosis", {"meta1", nullptr}},
    {"Personalized Actions", {nullptr, "Enter Action"}},
    {"Shrink", {"shrink1", nullptr}},
    {"Steal Superpower", {nullptr, nullptr, false}},
    {"Telekenisis", {"telekinesis1", nullptr}},
    {"Telepathy", {"Telepathy1", nullptr}},
    {"Teleportation", {"Teleport1", nullptr}},
    {"Tongue/Tail/Tendril Whip", {"whip1", nullptr}},
    {"Mastery of Magic", {"MAgic1", nullptr}},
};

TEST_F(ActionEditor, EveryCatalogueEntryShowsExactlyItsControls) {
    // Start from the busiest panel each time, so that whatever a pick must hide is shown before it.
    for (const auto& action : actionCatalogue()) {
        SCOPED_TRACE(action);
        pickAction("Mastery of Element");
        pickAction(action);
        const auto row = kTellingRows.find(action);
        const Panel panel = row == kTellingRows.end() ? Panel{nullptr, nullptr} : row->second;
        const std::set<std::string> expectedFrames =
            panel.frame ? std::set<std::string>{panel.frame} : std::set<std::string>{};
        EXPECT_EQ(shownFrames(), expectedFrames);
        EXPECT_EQ(m.visible("cmbLevel"), panel.levelAndFirstChoices);
        EXPECT_EQ(m.visible("ad1"), panel.levelAndFirstChoices);
        EXPECT_EQ(m.visible("dad1"), panel.levelAndFirstChoices);
        EXPECT_EQ(m.visible("txtenter"), panel.nameBox != nullptr);
        if (panel.nameBox) {
            EXPECT_EQ(m.text("txtenter"), panel.nameBox);
        }
        EXPECT_TRUE(platform.messages.empty());
    }
    EXPECT_EQ(kTellingRows.size(), 23u);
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
