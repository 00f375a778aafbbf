#pragma once

// What must hold after every user action, whatever the user did: the rules that no single scenario
// states but that every state of the window keeps. A broken rule comes back as a Fault that says what is
// wrong and carries scenario lines which, played right after the action, show it.

#include <string>
#include <vector>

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

// The parts of the window that the rules speak of, read through the driver as a scenario reads them.
struct Observation {
    bool mainOpen = false;
    bool totalTitleShown = false;  // lbltotototot
    bool totalShown = false;       // lbltotal
    std::string totalCaption;
    CharacterState state;
};

Observation observe(script::Driver& driver);

// Every rule that does not hold, in a fixed order.
std::vector<Fault> brokenRules(const Observation& seen);

// A text as a scenario writes it: a JSON string literal.
std::string quoted(const std::string& text);

}  // namespace chargen::walk
