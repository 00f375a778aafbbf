// The action editor: picking an action shows its level list, name box and option frame; the advantage
// and disadvantage lists refuse the picks the game does not allow.

#include "forms/action_editor.h"
#include "core/action_rules.h"
#include "forms/form1_tables.h"

namespace chargen {

// The names are compared whole with the text of the action list, so a spelling changed here alone
// leaves that action without its frame.
const std::vector<ActionPanel>& actionPanels() {
    static const std::vector<ActionPanel> panels = {
        {"Astral Travel", {"astral", 0}},
        {"Computers", {"Computers1"}},
        {"Drain Energy", {"Drain1"}},
        {"Energy Absorption/Reflection", {"Absorb1"}},
        {"Fear", {"Fear1"}},
        {"Fireworks", {"Fireworks1"}},
        {"Flight", {"Flight1"}},
        {"Force Blast", {"Forceblast1"}},
        {"Force Field", {"Field1"}},
        {"Genetic Engineering", {"Gene1"}},
        {"Healing", {"heal1"}},
        {"Mastery of Element", {"masteryelement1"}},
        {"Mastery of Magnitism", {"mastermag1"}},
        {"Mastery of Death", {"Masterdeath1"}},
        {"Metamorphosis", {"meta1"}},
        {"Shrink", {"shrink1"}},
        {"Telekenisis", {"telekinesis1"}},
        {"Telepathy", {"Telepathy1"}},
        {"Teleportation", {"Teleport1"}},
        {"Tongue/Tail/Tendril Whip", {"whip1"}},
        {"Mastery of Magic", {"MAgic1"}},
    };
    return panels;
}

const std::vector<ActionNameBox>& actionNameBoxes() {
    static const std::vector<ActionNameBox> boxes = {
        {"Mastery of Element", "Enter Element"},
        {"Personalized Actions", "Enter Action"},
    };
    return boxes;
}

namespace {

// cmdOKClick compares the lists with the same two wordings to tell that nothing was chosen. Were a
// prompt reworded only here, it would be stored as if it were a choice.
constexpr const char* kAdvantagePrompt = "Select Advantage";
constexpr const char* kDisadvantagePrompt = "Select Disadvantage";

}  // namespace

// Works from the text in the action list, so cmdEditClick sets that text before the call. It also
// shows the level list first, which this method hides again for kStealSuperpower.
void ActionEditor::showActionOptions() {
    const std::string action = model_.text({"action", 0});
    const bool steal = action == kStealSuperpower;
    model_.setVisible("ad1", !steal);
    model_.setVisible("dad1", !steal);
    // Goes through all the option frames, not just the wanted one, so the frame of the action
    // picked before disappears. For an action without a panel, belongs stays false and each frame
    // is hidden.
    for (const auto& frame : actionOptionFrames()) {
        bool belongs = false;
        for (const auto& panel : actionPanels()) {
            belongs = belongs || (panel.action == action && panel.frame.name == frame.name &&
                                  panel.frame.index == frame.index);
        }
        model_.setVisible({frame.name, frame.index}, belongs);
    }
    model_.setVisible("cmbLevel", !steal);
    // Hidden first, so only an action in the table gets the box. Each call writes the prompt over
    // what was typed.
    model_.hide("txtenter");
    for (const auto& box : actionNameBoxes()) {
        if (box.action == action) {
            model_.show("txtenter");
            model_.setText("txtenter", std::string(box.prompt));
        }
    }
}

void ActionEditor::actionClick() {
    showActionOptions();
}

void ActionEditor::ad1Click() {
    model_.show("ad2");
    const std::string picked = model_.text("ad1");
    if (picked == kIncreasedRange) {
        model_.show("range1");
    }
    // With the prompt back, the list counts as not chosen. ad2Click repeats this test because this
    // one sees only the first list.
    if (comesWithDoubleDamage(model_.text({"action", 0})) && picked == "Damage x2") {
        platform_.messageBox("This action comes with 2x damage already");
        model_.setText("ad1", kAdvantagePrompt);
    }
}

void ActionEditor::ad2Click() {
    // Each test reads the combo as it is now: once one has put the prompt back, the later ones no
    // longer match, so a pick brings at most one message.
    if (model_.text("ad2") == model_.text("ad1")) {
        platform_.messageBox("You Have Already used That advantage");
        model_.setText("ad2", kAdvantagePrompt);
    }
    if (model_.text("ad2") == kIncreasedRange) {
        model_.show("range1");
    }
    const auto& first = model_.text("ad1");
    const auto& second = model_.text("ad2");
    // The two enhancers exclude each other in either order: with x2 in the first list and x3 in
    // the second, the second goes back to its prompt and the first stays.
    if ((second == "Damage x3" && first == "Damage x2") || (second == "Damage x2" && first == "Damage x3")) {
        platform_.messageBox("You Have Already used a damage enhancer");
        model_.setText("ad2", kAdvantagePrompt);
    }
    if (comesWithDoubleDamage(model_.text({"action", 0})) && model_.text("ad2") == "Damage x2") {
        platform_.messageBox("This action comes with 2x damage already");
        model_.setText("ad2", kAdvantagePrompt);
    }
}

void ActionEditor::dad1Click() {
    model_.show("dad2");
    if (model_.text("dad1") == "No Bonus" && hasNoBonusToTakeAway(model_.text({"action", 0}))) {
        platform_.messageBox("This has no bonus to take away");
        model_.setText("dad1", kDisadvantagePrompt);
    }
}

void ActionEditor::dad2Click() {
    if (model_.text("dad2") == model_.text("dad1")) {
        platform_.messageBox("You Have Already used That disadvantage");
        model_.setText("dad2", kDisadvantagePrompt);
    }
    // Reads the list anew: if both said "No Bonus", the test above has already put the prompt
    // back, and this message stays away.
    if (model_.text("dad2") == "No Bonus" && hasNoBonusToTakeAway(model_.text({"action", 0}))) {
        platform_.messageBox("This has no bonus to take away");
        model_.setText("dad2", kDisadvantagePrompt);
    }
}

void ActionEditor::ActionsClick() {
    views_.applyViewCommonBlocks();
    views_.hideAbilitiesView();
    views_.hideInfoView();
    views_.showActionSlotButtons(true);
    views_.showActionCards(true);
    model_.show("lblCost");
    // The label is shared: the Abilities view writes the abilities' cost into it and CompileClick
    // the action's, so it is blanked to keep an earlier figure from standing here.
    model_.setCaption("lblCost", "");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

}  // namespace chargen
