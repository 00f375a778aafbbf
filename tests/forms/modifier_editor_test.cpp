/*
 * Tests the modifier editor through the whole window: picks, ticks and clicks go in as user input,
 * and results are read from which option controls are visible and from the caption of the bought
 * card. The panel tests compare the visible set with the window's own tables, the card test with
 * text written out in full. That last test buys one modifier after another in a single window, so
 * each purchase must leave the editor open for the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "forms/form1.h"
#include "forms/form1_tables.h"
#include "forms/modifier_editor.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

class ModifierEditor : public ::testing::Test {
  protected:
    // The order of these members matters: form is built on platform, and m refers to the model
    // inside form.
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    // Leaves a new modifier open in the editor, the state that accept also returns to.
    void SetUp() override {
        m.userChoose("mods");
        m.userClick(m.id("cmdAddMod"));
    }
    void pick(const char* control, const std::string& item) { m.userPick(m.id(control), item); }
    // Reads each control's own Visible, whatever contains it. The set drops the index, so frames
    // sharing a name count as one. cmbModLevel is no option frame but a panel can name it, so it
    // is added separately.
    std::set<std::string> shownPanels() const {
        std::set<std::string> shown;
        for (const auto& frame : modifierOptionFrames()) {
            if (m.visible({frame.name, frame.index})) {
                shown.insert(frame.name);
            }
        }
        if (m.visible("cmbModLevel")) {
            shown.insert("cmbModLevel");
        }
        return shown;
    }
    // Buys the modifier now in the editor and returns its card.
    std::string accept() {
        m.userClick(m.id("cmdcompilemod"));
        m.userClick(m.id("cmdAccept"));
        // The caption is copied while the slot is still current, because the next click removes
        // the modifier it belongs to.
        auto card = m.caption({"ModifierBox", form.state().currentModifierSlot});
        m.userClick(m.id("cmdRemoveMod"));
        m.userClick(m.id("cmdAddMod"));
        return card;
    }
};

// Each entry shows what its panel names, from an editor in which nothing is shown; the window's tables
// are held to the panels by the table tests.
TEST_F(ModifierEditor, EveryCatalogueRowShowsWhatItSays) {
    int withPanel = 0;
    for (const auto& modifier : modifierCatalogue()) {
        SCOPED_TRACE(modifier);
        m.userChoose("mods");  // closes the editor: nothing shown
        m.userClick(m.id("cmdAddMod"));
        pick("Modifier", modifier);
        std::set<std::string> expected;
        // The loop runs through the whole table, so a modifier with several panels expects all
        // they show together, and one with none expects an empty set.
        for (const auto& panel : modifierPanels()) {
            if (panel.modifier == modifier) {
                expected.insert(panel.shows.begin(), panel.shows.end());
                ++withPanel;
            }
        }
        EXPECT_EQ(shownPanels(), expected);
    }
    // A panel whose modifier is not in the catalogue would never be matched above and would leave
    // the count short.
    EXPECT_EQ(withPanel, static_cast<int>(modifierPanels().size()));
}

TEST_F(ModifierEditor, AHideAllRowHidesEverythingButTheHealingFactorPanel) {
    // The editor stays open between picks, so the panels add up until every option frame and the
    // level box are visible at once.
    for (const auto& panel : modifierPanels()) {
        pick("Modifier", std::string(panel.modifier));
    }
    std::set<std::string> all = {"cmbModLevel"};
    for (const auto& frame : modifierOptionFrames()) {
        all.insert(frame.name);
    }
    EXPECT_EQ(shownPanels(), all);
    pick("Modifier", "Duplicate Self");
    EXPECT_EQ(shownPanels(), std::set<std::string>{"heal"});
}

TEST_F(ModifierEditor, CardLinesOfEveryRowWithOptions) {
    // Selected before the modifier is picked; the pick leaves it alone, as the Advanced line on
    // the card shows.
    m.userSelect(m.id("optadvanced"));
    pick("Modifier", "Healing Factor");
    EXPECT_EQ(accept(),
              "Healing Factor\r\n3 white sones\r\n\r\nAdvanced\r\nHeal one white stone every 2 pannels and "
              "regenerate "
              "3 red stones per 2 white per pannel");

    pick("Modifier", "Invulnerability");
    // Ticked from energy to physical, but the card lists physical first, so its order does not
    // follow the ticks.
    for (const auto* kind : {"InvulnerabilityEnergy", "InvulnerabilityMagical", "InvulnerabilityMental",
                             "InvulnerabilityPhysical"}) {
        m.userCheck(m.id(kind), 1);
    }
    EXPECT_EQ(
        accept(),
        "Invulnerability\r\n80 white sones\r\n\r\nPhysical Invulnerability\r\nMental Invulnerability\r\n"
        "Magical Invulnerability\r\nEnergy Invulnerability");

    pick("Modifier", "Bone Weapons");
    m.userSelect(m.id("Bone1"));
    EXPECT_EQ(accept(), "Bone Weapons\r\n3 white sones\r\n\r\n+1 Weapons");

    pick("Modifier", "Vision, Enhanced");
    // A picked level follows the name on the card's first line. The modifiers above pick none, and
    // their first line is the name alone.
    pick("cmbModLevel", "1");
    for (const auto vision : visionReadingOrder()) {
        m.userCheck(m.id(vision), 1);
    }
    EXPECT_EQ(
        accept(),
        "Vision, Enhanced      1\r\n7 white sones\r\n\r\nSee Auras\r\nBlinding Light\r\nSee in Darkness\r\n"
        "See in Other Dimensions\r\nElectrical Energy\r\nSee Energy Patterns\r\nFog Or Smoke\r\n"
        "Invisible Gasses\r\nInfrared Light\r\nLife Energy\r\nMagnetic Fields\r\nMicroscopic\r\n"
        "Phased Objects\r\nPheromones\r\nPsionic Waves\r\nSonic Waves\r\nTelescopic\r\nUltraiolet\r\n"
        "Underwater\r\nMicrowave Energy\r\nX-Ray Vision");

    pick("Modifier", "Toughness");
    pick("cmbModLevel", "1");
    m.userCheck(m.id("ToughAP"), 1);
    m.userCheck(m.id("Tough2x"), 1);
    EXPECT_EQ(accept(),
              "Toughness      1\r\n4 white sones\r\n\r\nNullifies Armor Pennetration\r\nNo 2x Dammage");

    // Options of a frame never reach the card of another modifier, nor do those no rule reads.
    pick("Modifier", "Translate");
    m.userCheck(m.id("TransUni"), 1);
    pick("Modifier", "Imunity to Reality Distortion");
    m.userCheck(m.id("Realityprotect"), 1);
    pick("Modifier", "Wealth");
    pick("cmbModLevel", "3");
    // Without option lines the card ends right after the cost; the blank line appears only when
    // options follow.
    EXPECT_EQ(accept(), "Wealth      3\r\n1 white sones\r\n");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace chargen
