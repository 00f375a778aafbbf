#include "forms/form1.h"

#include <stdexcept>

#include "sheet/character_sheet.h"
#include "forms/form1_tables.h"
#include "forms/ticked_options.h"

namespace chargen {

Form1::Form1(Platform& platform) : platform_(platform), model_(form1Window(), form1Controls(), form1Menus()) {
    registerHandlers();
}

void Form1::registerHandlers() {
    model_.onMenu("New", [this] { NewClick(); });
    model_.onMenu("Print", [this] { PrintClick(); });
    model_.onMenu("Quit", [this] { QuitClick(); });
    model_.onMenu("Help", [this] { HelpClick(); });
    model_.onMenu("About", [this] { AboutClick(); });
    model_.onMenu("info", [this] { infoClick(); });
    model_.onMenu("abilities", [this] { abilitiesClick(); });
    model_.onMenu("Actions", [this] { ActionsClick(); });
    model_.onMenu("mods", [this] { modsClick(); });
    model_.onMenu("page1", [this] { page1Click(); });
    model_.onMenu("page2", [this] { page2Click(); });

    for (const auto* levelList : {"cmBint1", "cmbstrength1", "cmbagil1", "cmbspeed1", "cmbdur1"}) {
        model_.onClick(levelList, [this] {
            recomputeAbilities("This level would take the character's total cost beyond what can be counted");
        });
    }
    for (const auto* option : {"chkint1", "chkspeed1"}) {
        model_.onClick(option, [this] {
            recomputeAbilities(
                "This option would take the character's total cost beyond what can be counted");
        });
    }

    model_.onClick({"action", 0}, [this] { actionClick(); });
    model_.onClick("ad1", [this] { ad1Click(); });
    model_.onClick("ad2", [this] { ad2Click(); });
    model_.onClick("dad1", [this] { dad1Click(); });
    model_.onClick("dad2", [this] { dad2Click(); });
    model_.onClick("cmdAdd", [this] { cmdAddClick(); });
    model_.onClick("cmdEdit", [this] { cmdEditClick(); });
    model_.onClick("cmdRemove", [this] { cmdRemoveClick(); });
    model_.onClick("Compile", [this] { CompileClick(); });
    model_.onClick("cmdOK", [this] { cmdOKClick(); });

    model_.onClick("Modifier", [this] { ModifierClick(); });
    model_.onClick("optgood", [this] { optLuckClick(); });
    model_.onClick("optbad", [this] { optLuckClick(); });
    model_.onClick("cmdAddMod", [this] { cmdAddModClick(); });
    model_.onClick("cmdEditMod", [this] { cmdEditModClick(); });
    model_.onClick("cmdRemoveMod", [this] { cmdRemoveModClick(); });
    model_.onClick("cmdcompilemod", [this] { cmdcompilemodClick(); });
    model_.onClick("cmdAccept", [this] { cmdAcceptClick(); });

    model_.onClick("cmbChallenge1", [this] { cmbChallenge1Click(); });
    model_.onClick("cmdAcceptChal", [this] { cmdAcceptChalClick(); });
    model_.onClick("cmdaddChal", [this] { cmdaddChalClick(); });
    model_.onClick("cmdEditChal", [this] { cmdEditChalClick(); });
    model_.onClick("cmdRemoveChal", [this] { cmdRemoveChalClick(); });
}

Identity Form1::identity() const {
    return {
        .name = model_.text("txtname"),
        .realName = model_.text("txtrealname"),
        .feet = model_.text("cmbfeet"),
        .inches = model_.text("cmbInches"),
        .weight = model_.text("txtWeight"),
        .eyes = model_.text("cmbeye"),
        .hair = model_.text("cmbhair"),
        .species = model_.text("cmbspecies"),
        .team = model_.text("txtTeam"),
    };
}

Character Form1::record() const {
    return {
        .identity = identity(),
        .abilities = abilityEntries(),
        .options = tickedOptions(model_),
        .nameBox = model_.text("txtenter"),
        .state = state_,
    };
}

bool Form1::totalStaysCountable(const CharacterState& changed, const std::string& refusal) {
    if (countableTotalCost(changed)) {
        return true;
    }
    platform_.messageBox(refusal);
    return false;
}

void Form1::recomputeTotal() {
    // Every handler that raises a cost asks totalStaysCountable first, and no cost is below 0, so the sum
    // always fits here. Should one ever not, the fault is the program's: no total other than the sum is
    // shown.
    const auto total = countableTotalCost(state_);
    if (!total) {
        throw std::logic_error("the total cost was let beyond 16 bits");
    }
    state_.totalCost = *total;
    model_.setCaption("lbltotal", totalLine(state_));
}

}  // namespace chargen
