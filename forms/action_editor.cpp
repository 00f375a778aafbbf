// The action editor: picking an action shows its level list, name box and option frame; the advantage
// and disadvantage lists refuse the picks the game does not allow.

#include "forms/action_editor.h"
#include "core/action_rules.h"
#include "forms/form1_tables.h"

namespace chargen {

// Reacts to picks in the action editor by showing the controls an action needs and by putting back
// picks that do not fit it. Two fixed tables tie action names to an option frame and to a name box
// prompt; showActionOptions reads both for the current action, after a pick and also when Edit
// loads a stored one. The advantage and disadvantage handlers work on the shared editor inputs: a
// refused pick gets a message, and its list's prompt is written over it. Pricing and acceptance
// later read those same inputs.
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

// cmdOKClick compares the lists with these same words to tell that nothing is chosen, so a change
// here must be made there too.
constexpr const char* kAdvantagePrompt = "Select Advantage";
constexpr const char* kDisadvantagePrompt = "Select Disadvantage";

}  // namespace

// Reads inputs_.action, so editFromAnswer fills that in before calling.
void ActionEditor::showActionOptions() {
    const std::string& action = inputs_.action;
    const bool steal = action == kStealSuperpower;
    model_.setVisible("ad1", !steal);
    model_.setVisible("dad1", !steal);
    // Goes through every option frame, not just the wanted one, so the frame of the action picked
    // before is hidden. An action without a panel hides them all.
    for (const auto& frame : actionOptionFrames()) {
        bool belongs = false;
        for (const auto& panel : actionPanels()) {
            belongs = belongs || (panel.action == action && panel.frame.name == frame.name &&
                                  panel.frame.index == frame.index);
        }
        model_.setVisible({frame.name, frame.index}, belongs);
    }
    // Edit shows the level list before it calls showActionOptions, so this hides it again for
    // Steal Superpower, which is accepted without a level.
    model_.setVisible("cmbLevel", !steal);
    model_.hide("txtenter");
    for (const auto& box : actionNameBoxes()) {
        if (box.action == action) {
            model_.show("txtenter");
            // Replaces whatever the name box held, so picking the action again or editing its slot
            // starts from the prompt.
            character_.nameBox = box.prompt;
        }
    }
}

void ActionEditor::actionClick() {
    showActionOptions();
}

void ActionEditor::ad1Click() {
    model_.show("ad2");
    // A reference, so writing the prompt to it below changes the editor's input itself.
    auto& picked = inputs_.advantage1;
    if (picked == kIncreasedRange) {
        model_.show("range1");
    }
    if (comesWithDoubleDamage(inputs_.action) && picked == "Damage x2") {
        platform_.messageBox("This action comes with 2x damage already");
        picked = kAdvantagePrompt;
    }
}

void ActionEditor::ad2Click() {
    // Each test reads the pick as it is now: once one has put the prompt back, the later ones no
    // longer match, so a pick brings at most one message.
    const auto& first = inputs_.advantage1;
    auto& second = inputs_.advantage2;
    if (second == first) {
        platform_.messageBox("You Have Already used That advantage");
        second = kAdvantagePrompt;
    }
    if (second == kIncreasedRange) {
        model_.show("range1");
    }
    // Catches the mixed pair, such as x2 first and x3 second; x2 twice was already put back as a
    // duplicate.
    if ((second == "Damage x3" && first == "Damage x2") || (second == "Damage x2" && first == "Damage x3")) {
        platform_.messageBox("You Have Already used a damage enhancer");
        second = kAdvantagePrompt;
    }
    // Still needed after the tests above: with no damage advantage in the first list, "Damage x2"
    // here passes both of them.
    if (comesWithDoubleDamage(inputs_.action) && second == "Damage x2") {
        platform_.messageBox("This action comes with 2x damage already");
        second = kAdvantagePrompt;
    }
}

void ActionEditor::dad1Click() {
    model_.show("dad2");
    if (inputs_.disadvantage1 == "No Bonus" && hasNoBonusToTakeAway(inputs_.action)) {
        platform_.messageBox("This has no bonus to take away");
        inputs_.disadvantage1 = kDisadvantagePrompt;
    }
}

void ActionEditor::dad2Click() {
    auto& second = inputs_.disadvantage2;
    if (second == inputs_.disadvantage1) {
        platform_.messageBox("You Have Already used That disadvantage");
        second = kDisadvantagePrompt;
    }
    if (second == "No Bonus" && hasNoBonusToTakeAway(inputs_.action)) {
        platform_.messageBox("This has no bonus to take away");
        second = kDisadvantagePrompt;
    }
}

void ActionEditor::ActionsClick() {
    views_.applyViewCommonBlocks();
    views_.hideAbilitiesView();
    views_.hideInfoView();
    views_.showActionSlotButtons(true);
    views_.showActionCards(true);
    model_.show("lblCost");
    // The abilities view writes its own cost into this label, so it is emptied here; CompileClick
    // fills it once an action is priced.
    model_.setCaption("lblCost", "");
    model_.show("lbltotototot");
    model_.show("lbltotal");
}

}  // namespace chargen
