#include "forms/form1.h"

#include <limits>

#include "core/stones.h"
#include "forms/form1_tables.h"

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
        model_.onClick(levelList, [this] { recomputeAbilities(); });
    }
    model_.onClick("chkint1", [this] { recomputeAbilities(); });
    model_.onClick("chkspeed1", [this] { recomputeAbilities(); });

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

void Form1::recomputeTotal() {
    // Every slot cost is kept inside 16 bits by the handlers that store it; the sum is checked all the
    // same, so a total that cannot be written as a 16-bit amount is pinned rather than wrapped around.
    const auto wide = totalCostOf(state_);
    const auto low = std::numeric_limits<std::int16_t>::min();
    const auto high = std::numeric_limits<std::int16_t>::max();
    state_.totalCost = static_cast<std::int16_t>(wide < low ? low : (wide > high ? high : wide));
    model_.setCaption("lbltotal", formatCardStones(state_.totalCost));
}

}  // namespace chargen
