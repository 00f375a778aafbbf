/*
 * Builds the main window and connects its parts: the constructor creates the model, the record and
 * the presenters, and registerHandlers ties menu commands, controls and slot cards to presenter
 * methods. A change the user makes goes through the record binding into record_, and the handler
 * then works on that same record and model. When the outermost input ends, commandDone draws the
 * record, tells the history and may refresh the title. The handlers capture this, so the object
 * must stay where it was built.
 */
#include "forms/form1.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form1_tables.h"
#include "forms/stone_budget.h"

namespace chargen {

namespace {

// The record of a window that has just opened: every input as its control starts.
Record startRecord(const FormModel& model, const RecordBinding& binding) {
    Record record;
    binding.startInputs(model, record);
    return record;
}

// The cards of one kind of slot ("actionbox", "Action"): each says which slot it shows, and a filled
// one's context menu edits or removes that slot as the view's Edit and Remove buttons do.
struct SlotCards {
    // The name the cards share; their indexes run from 1 to slots.
    const char* card;
    // Goes into the tool tips and the menu items: "Action" gives "Action slot 1" and "Edit This
    // Action".
    std::string noun;
    int slots;
    // Asked each time the items are wanted, not once at wiring, so it must answer for the slot as
    // it is at that moment.
    std::function<bool(int)> filled;
    std::function<void(int)> edit;
    std::function<void(int)> remove;
};

// The lambdas copy cards because the SlotCards a caller passes is a temporary, gone long before a
// menu is opened; a captured reference would dangle.
void wireCards(FormModel& model, const SlotCards& cards) {
    const std::string edit = "Edit This " + cards.noun;
    const std::string remove = "Remove This " + cards.noun;
    for (int slot = 1; slot <= cards.slots; ++slot) {
        model.setToolTip({cards.card, slot}, cards.noun + " slot " + std::to_string(slot));
        ContextMenu menu;
        // A free slot gives an empty list, and since the model looks a choice up in this list
        // first, neither edit nor remove can then run.
        menu.items = [cards, edit, remove, slot] {
            return cards.filled(slot) ? std::vector<std::string>{edit, remove} : std::vector<std::string>();
        };
        // The model chooses only an item the menu offers.
        menu.choose = [cards, edit, slot](const std::string& item) {
            // Whatever is not the edit text counts as removal, so a third menu item would need its
            // own branch here.
            if (item == edit) {
                cards.edit(slot);
            } else {
                cards.remove(slot);
            }
        };
        model.onContextMenu({cards.card, slot}, std::move(menu));
    }
}

}  // namespace

// Members are initialised in the order the class declares them, and later ones read earlier ones:
// record_ is filled from model_ and recordView_, and files_ is handed history_. Handlers are
// registered in the body, when every member they reach exists.
Form1::Form1(Platform& platform)
    : platform_(platform),
      model_(form1Window(), form1Controls(), form1Menus()),
      recordView_(model_),
      record_(startRecord(model_, recordView_.binding())),
      views_(model_, record_.editors),
      identity_(model_, record_, platform_, views_),
      abilities_(model_, record_, platform_, views_),
      actions_(model_, record_, platform_, views_),
      modifiers_(model_, record_, platform_, views_),
      challenges_(model_, record_, platform_, views_),
      sheet_(model_, record_, platform_, views_),
      history_(model_, record_, {"New", "Budget"}),
      files_(model_, record_, platform_, views_, recordView_, history_) {
    registerHandlers();
    // This link can only be made here: history_ is built before files_, so its constructor could
    // not be given the keeper.
    history_.setDocumentKeeper(&files_);
    // Takes over only the control the user changed. What presenters set with setText or setValue
    // does not come this way.
    model_.onUserInput([this](ControlId id) { recordView_.binding().take(id, model_, record_); });
    model_.onAfterUserInput([this] { commandDone(); });
}

// No user input scope is opened here, so commandDone does not follow by itself and the record is
// drawn explicitly. The history is cleared last, so the opening leaves no step behind.
void Form1::openAtStart(const std::filesystem::path& path) {
    files_.openAtStart(path);
    recordView_.show(record_, model_);
    history_.clear();
}

// Runs after the outermost input even when its handler changed nothing. lastInputChangedEntries
// speaks of the input just finished, so it is asked only after inputDone.
void Form1::commandDone() {
    recordView_.show(record_, model_);
    history_.inputDone();
    if (history_.lastInputChangedEntries()) {
        files_.refreshTitle();
    }
}

// Names are checked at once: onMenu and onMenuItem throw for a command that form1Menus lacks,
// onClick and onContextMenu for an unknown control. A table row renamed without its line here
// stops the window from being built.
void Form1::registerHandlers() {
    model_.onMenu("New", [this] { files_.NewClick(); });
    model_.onMenu("Open", [this] { files_.OpenClick(); });
    // Wired with onMenuItem because the handler must be told which entry was chosen.
    model_.onMenuItem("Recent", [this](int item) { files_.RecentClick(item); });
    model_.onMenu("Save", [this] { files_.SaveClick(); });
    model_.onMenu("SaveAs", [this] { files_.SaveAsClick(); });
    model_.onMenu("ExportPdf", [this] { files_.ExportPdfClick(); });
    model_.onMenu("Undo", [this] { history_.undo(); });
    model_.onMenu("Redo", [this] { history_.redo(); });
    model_.onMenu("Budget", [this] { askStoneBudget(platform_, record_.character.state); });
    model_.onMenu("Print", [this] { files_.PrintClick(); });
    model_.onMenu("Quit", [this] { files_.QuitClick(); });
    model_.onMenu("Help", [this] { files_.HelpClick(); });
    model_.onMenu("Handbook", [this] { files_.HandbookClick(); });
    model_.onMenu("About", [this] { files_.AboutClick(); });
    model_.onMenu("info", [this] { identity_.infoClick(); });
    model_.onMenu("abilities", [this] { abilities_.abilitiesClick(); });
    model_.onMenu("Actions", [this] { actions_.ActionsClick(); });
    model_.onMenu("mods", [this] { modifiers_.modsClick(); });
    model_.onMenu("page1", [this] { sheet_.page1Click(); });
    model_.onMenu("page2", [this] { sheet_.page2Click(); });

    // The five lists share one handler, which is not told which list was picked. The text handed
    // over speaks of a level here and of an option in the next loop.
    for (const auto* levelList : {"cmBint1", "cmbstrength1", "cmbagil1", "cmbspeed1", "cmbdur1"}) {
        model_.onClick(levelList, [this] {
            abilities_.recomputeAbilities(
                "This level would take the character's total cost beyond what can be counted");
        });
    }
    for (const auto* option : {"chkint1", "chkspeed1"}) {
        model_.onClick(option, [this] {
            abilities_.recomputeAbilities(
                "This option would take the character's total cost beyond what can be counted");
        });
    }

    // An element of a control array is named by its index too, here 0.
    model_.onClick({"action", 0}, [this] { actions_.actionClick(); });
    model_.onClick("ad1", [this] { actions_.ad1Click(); });
    model_.onClick("ad2", [this] { actions_.ad2Click(); });
    model_.onClick("dad1", [this] { actions_.dad1Click(); });
    model_.onClick("dad2", [this] { actions_.dad2Click(); });
    model_.onClick("cmdAdd", [this] { actions_.cmdAddClick(); });
    model_.onClick("cmdEdit", [this] { actions_.cmdEditClick(); });
    model_.onClick("cmdRemove", [this] { actions_.cmdRemoveClick(); });
    model_.onClick("Compile", [this] { actions_.CompileClick(); });
    model_.onClick("cmdOK", [this] { actions_.cmdOKClick(); });

    model_.onClick("Modifier", [this] { modifiers_.ModifierClick(); });
    // Both options lead to one handler, raised only for the option selected: userSelect clears the
    // others of its group without a click.
    model_.onClick("optgood", [this] { modifiers_.optLuckClick(); });
    model_.onClick("optbad", [this] { modifiers_.optLuckClick(); });
    model_.onClick("cmdAddMod", [this] { modifiers_.cmdAddModClick(); });
    model_.onClick("cmdEditMod", [this] { modifiers_.cmdEditModClick(); });
    model_.onClick("cmdRemoveMod", [this] { modifiers_.cmdRemoveModClick(); });
    model_.onClick("cmdcompilemod", [this] { modifiers_.cmdcompilemodClick(); });
    model_.onClick("cmdAccept", [this] { modifiers_.cmdAcceptClick(); });

    model_.onClick("cmbChallenge1", [this] { challenges_.cmbChallenge1Click(); });
    model_.onClick("cmdAcceptChal", [this] { challenges_.cmdAcceptChalClick(); });
    model_.onClick("cmdaddChal", [this] { challenges_.cmdaddChalClick(); });
    model_.onClick("cmdEditChal", [this] { challenges_.cmdEditChalClick(); });
    model_.onClick("cmdRemoveChal", [this] { challenges_.cmdRemoveChalClick(); });

    // editFromAnswer takes the slot number as text, "3" for slot 3, while removeSlot takes the
    // number itself.
    wireCards(model_, {.card = "actionbox",
                       .noun = "Action",
                       .slots = kActionSlots,
                       .filled = [this](int k) { return !state().actions(k).isFree(); },
                       .edit = [this](int k) { actions_.editFromAnswer(std::to_string(k)); },
                       .remove = [this](int k) { actions_.removeSlot(k); }});
    wireCards(model_, {.card = "ModifierBox",
                       .noun = "Modifier",
                       .slots = kModifierSlots,
                       .filled = [this](int k) { return !state().modifiers(k).isFree(); },
                       .edit = [this](int k) { modifiers_.editFromAnswer(std::to_string(k)); },
                       .remove = [this](int k) { modifiers_.removeSlot(k); }});
    wireCards(model_, {.card = "ChallengeBox",
                       .noun = "Challenge",
                       .slots = kChallengeSlots,
                       .filled = [this](int k) { return !state().challenges(k).isFree(); },
                       .edit = [this](int k) { challenges_.editFromAnswer(std::to_string(k)); },
                       .remove = [this](int k) { challenges_.removeSlot(k); }});
}

}  // namespace chargen
