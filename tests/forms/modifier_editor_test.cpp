#include <gtest/gtest.h>

#include <map>
#include <set>

#include "forms/form1.h"
#include "forms/form1_tables.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

class ModifierEditor : public ::testing::Test {
  protected:
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    void SetUp() override {
        m.userChoose("mods");
        m.userClick(m.id("cmdAddMod"));
    }
    void pick(const char* control, const std::string& item) { m.userPick(m.id(control), item); }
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
        const auto card = m.caption({"ModifierBox", form.state().currentModifierSlot});
        m.userClick(m.id("cmdRemoveMod"));
        m.userClick(m.id("cmdAddMod"));
        return card;
    }
};

// What each modifier of the catalogue shows, from an editor in which nothing is shown.
const std::map<std::string, std::set<std::string>> kShows = {
    {"Animal Senses", {"cmbModLevel"}},
    {"Bone Weapons", {"Bone"}},
    {"Claws", {"cmbModLevel", "Claws"}},
    {"Defense, Energy", {"cmbModLevel"}},
    {"Defense, Magical", {"cmbModLevel"}},
    {"Defense, Mental", {"cmbModLevel"}},
    {"Healing Factor", {"heal"}},
    {"Imunity to Reality Distortion", {"Reality"}},
    {"Invulnerability", {"invulnerability"}},
    {"Luck, Personal", {"cmbModLevel", "Luck"}},
    {"Prescience", {"Prescience"}},
    {"Pyscho-Centric Power Template", {"cmbModLevel"}},
    {"Reconstitute Self", {"Reconstitute"}},
    {"Radar Sense", {"cmbModLevel"}},
    {"Reflexive Dodge", {"cmbModLevel"}},
    {"Sense Mutants", {"cmbModLevel"}},
    {"Sonar Sense", {"cmbModLevel"}},
    {"Suppress Mutant Power", {"cmbModLevel", "Suppress"}},
    {"Targeting", {"cmbModLevel"}},
    {"Toughness", {"cmbModLevel", "Tough"}},
    {"Translate", {"Translation"}},
    {"Vision, Enhanced", {"cmbModLevel", "Vision"}},
    {"Wealth", {"cmbModLevel"}},
};

TEST_F(ModifierEditor, EveryCatalogueRowShowsWhatItSays) {
    for (const auto& modifier : modifierCatalogue()) {
        SCOPED_TRACE(modifier);
        m.userChoose("mods");  // closes the editor: nothing shown
        m.userClick(m.id("cmdAddMod"));
        pick("Modifier", modifier);
        const auto row = kShows.find(modifier);
        EXPECT_EQ(shownPanels(), row == kShows.end() ? std::set<std::string>{} : row->second);
    }
    EXPECT_EQ(kShows.size(), 23u);
}

TEST_F(ModifierEditor, AHideAllRowHidesEverythingButTheHealingFactorPanel) {
    for (const auto& [modifier, shows] : kShows) {
        pick("Modifier", modifier);
    }
    EXPECT_EQ(shownPanels().size(), 13u);
    pick("Modifier", "Duplicate Self");
    EXPECT_EQ(shownPanels(), std::set<std::string>{"heal"});
}

TEST_F(ModifierEditor, CardLinesOfEveryRowWithOptions) {
    m.userSelect(m.id("optadvanced"));
    pick("Modifier", "Healing Factor");
    EXPECT_EQ(accept(),
              "Healing Factor\r\n3 white sones\r\n\r\nAdvanced\r\nHeal one white stone every 2 pannels and "
              "regenerate "
              "3 red stones per 2 white per pannel");

    pick("Modifier", "Invulnerability");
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
    EXPECT_EQ(accept(), "Wealth      3\r\n1 white sones\r\n");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace chargen
