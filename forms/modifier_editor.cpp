// The modifier editor: a pick in the list shows the level list and the option panel the modifier needs.
// A pick only ever adds to what is shown; a modifier with neither hides them all but the Healing Factor
// panel, which only closing the editor hides.

#include "forms/modifier_editor.h"

namespace chargen {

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
const std::vector<const char*>& modifierPanelsHidden() {
    static const std::vector<const char*> hidden = {
        "cmbModLevel", "Vision",          "Translation", "Suppress",   "Tough",        "Claws",
        "Reality",     "invulnerability", "Luck",        "Prescience", "Reconstitute", "Bone"};
    return hidden;
}

void ModifierEditor::showModifierPanel() {
    const auto& modifier = inputs_.modifier;
    for (const auto& panel : modifierPanels()) {
        if (panel.modifier == modifier) {
            for (const auto* control : panel.shows) {
                model_.show(control);
            }
            return;
        }
    }
    for (const auto* control : modifierPanelsHidden()) {
        model_.hide(control);
    }
}

void ModifierEditor::ModifierClick() {
    showModifierPanel();
}

// Either Luck choice shows "Balance" and "Backfire" for good: only New Character hides them again.
void ModifierEditor::optLuckClick() {
    model_.show("Luckbalance");
    model_.show("LuckBackfire");
}

void ModifierEditor::modsClick() {
    views_.applyViewCommonBlocks();
    views_.hideAbilitiesView();
    views_.hideInfoView();
    views_.showModifierSlotButtons(true);
    views_.showModifierCards(true);
    model_.hide("lblCost");
    model_.setCaption("lblCost", "");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

}  // namespace chargen
