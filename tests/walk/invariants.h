#pragma once

// What must hold after every user action, whatever the user did: the rules that no single scenario
// states but that every state of the window keeps. A broken rule comes back as a Fault that says what is
// wrong and carries scenario lines which, played right after the action, show it.

#include <optional>
#include <string>
#include <vector>

#include "core/character.h"
#include "core/character_state.h"
#include "tools/character-script/driver.h"

namespace chargen::walk {

struct Fault {
    // Stable for one kind of fault ("free action slot keeps actionNumbers"), so a shortened walk can be
    // told to fail in the same way.
    std::string signature;
    std::string what;  // for a person: the signature with the values seen
    // Scenario lines (comments and expect lines) that fail when played at the point of the fault.
    std::vector<std::string> proof;
};

// A page of the character sheet that the step just played opened from the CAD menu, with the record as
// it stood before the step. The second page writes the cards it builds into the action slots, and a slot
// at level 0 keeps its card and gets its extra lines once more each time, so the record after the step is
// not the one those cards were built from: they are rebuilt from the record before it (the editors the
// page closes first hold none of the record). The first page changes nothing and is rebuilt from the
// record after the step, as every other text is.
struct SheetOpened {
    enum class Page { Page1, Page2 };
    Page page = Page::Page1;
    Character before;
};

// The sheet page a step opens: the one its user action, the last line, chooses from the menu.
std::optional<SheetOpened::Page> sheetPageChosenBy(const std::vector<std::string>& stepLines);

// The parts of the window that the rules speak of, read through the driver as a scenario reads them.
struct Observation {
    bool mainOpen = false;
    bool totalTitleShown = false;  // lbltotototot
    bool totalShown = false;       // lbltotal
    std::string totalCaption;
    CharacterState state;

    // The record as Driver::record() gives it, and the texts the window shows that must be built from it
    // alone: the captions of the card boxes, and the sheet's label after a step that opened a page.
    Character record;
    SlotArray<std::string, kActionSlots> actionBoxes;        // actionbox(k)
    SlotArray<std::string, kModifierSlots> modifierBoxes;    // ModifierBox(k)
    SlotArray<std::string, kChallengeSlots> challengeBoxes;  // ChallengeBox(k)
    std::string sheetCaption;                                // cad1
    std::optional<SheetOpened> opened;
};

// The window after a step; `opened` when the step chose a sheet page.
Observation observe(script::Driver& driver, std::optional<SheetOpened> opened = std::nullopt);

// Every rule that does not hold, in a fixed order.
std::vector<Fault> brokenRules(const Observation& seen);

// A text as a scenario writes it: a JSON string literal.
std::string quoted(const std::string& text);

}  // namespace chargen::walk
