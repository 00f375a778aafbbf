// The modifier editor: a pick in the list shows the level list and the option panel the modifier needs.
// A pick only ever adds to what is shown; a modifier with neither hides them all but the Healing Factor
// panel, which only closing the editor hides.

#include "forms/form1.h"

namespace chargen {

namespace {

struct ModifierPanel {
    std::string_view modifier;
    std::vector<const char*> shows;
};

const std::vector<ModifierPanel>& modifierPanels() {
    static const std::vector<ModifierPanel> panels = {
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
    return panels;
}

// What a modifier without level list and panel hides: everything but the Healing Factor panel.
constexpr const char* kHideAll[] = {"cmbModLevel", "Vision",     "Translation",  "Suppress",
                                    "Tough",       "Claws",      "Reality",      "invulnerability",
                                    "Luck",        "Prescience", "Reconstitute", "Bone"};

}  // namespace

void Form1::showModifierPanel() {
    const auto& modifier = model_.text("Modifier");
    for (const auto& panel : modifierPanels()) {
        if (panel.modifier == modifier) {
            for (const auto* control : panel.shows) {
                model_.show(control);
            }
            return;
        }
    }
    for (const auto* control : kHideAll) {
        model_.hide(control);
    }
}

void Form1::ModifierClick() {
    showModifierPanel();
}

// Either Luck choice shows "Balance" and "Backfire" for good: only New Character hides them again.
void Form1::optLuckClick() {
    model_.show("Luckbalance");
    model_.show("LuckBackfire");
}

}  // namespace chargen
