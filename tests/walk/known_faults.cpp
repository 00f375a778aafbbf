/*
 * Holds the table of tolerated faults and gathers their signatures into one set for the walks.
 * Each entry ties a scenario, which shows the fault from a fresh start, to the signatures it
 * accounts for. The signatures must match the texts built by the rules letter for letter, because
 * they are looked up as plain strings. Tolerance goes by signature and not by scenario, so another
 * route to the same signature is passed over as well.
 */
#include "tests/walk/known_faults.h"

namespace chargen::walk {

const std::vector<KnownFault>& knownFaults() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The views point at string literals, which last just as long. In a scenario the user
    // actions come first and the expect lines last: the test replays the actions one by one, looks
    // for the signatures after each, and skips blank, "#" and expect lines.
    static const std::vector<KnownFault> faults = {
        {"compile-numbers-free-action-slot",
         {"free action slot keeps actionNumbers"},
         R"(# "Compile Cost of Action" on a new action writes its number into the slot before the action is
# accepted; leaving the editor keeps the number in a slot that holds no action.
menu Actions
click cmdAdd
pick action(0) "Acrobatics"
pick cmbLevel "2"
click Compile
menu Actions
expect state.actionNames(1) ""
expect state.actionNumbers(1) 0
)"},
        {"accept-action-with-empty-name",
         {"free action slot keeps actionCosts", "free action slot keeps actionLevels",
          "free action slot keeps actionAdvantage1", "free action slot keeps actionAdvantage2",
          "free action slot keeps actionDisadvantage1", "free action slot keeps actionDisadvantage2"},
         R"(# The action list can be typed empty after pricing; "Accept Action" then stores the level, the cost and
# the four choices in a slot whose name is empty: the slot counts as free, and its 6 red stones still
# count in the total.
menu Actions
click cmdAdd
pick action(0) "Acrobatics"
pick cmbLevel "2"
pick ad1 "Damage x2"
pick ad2 "Area Effect"
pick dad1 "No Bonus"
pick dad2 "One Target Only"
click Compile
type action(0) ""
click cmdOK
expect state.actionNames(1) ""
expect state.actionCosts(1) 0
expect state.actionLevels(1) 0
expect state.actionAdvantage1(1) ""
expect state.actionAdvantage2(1) ""
expect state.actionDisadvantage1(1) ""
expect state.actionDisadvantage2(1) ""
)"},
        {"accept-modifier-with-empty-name",
         {"free modifier slot keeps modifierLevels"},
         R"(# The modifier list can be typed empty after pricing; "Accept Modifier" then stores the level in a slot
# whose name is empty.
menu mods
click cmdAddMod
pick Modifier "Wealth"
pick cmbModLevel "9"
click cmdcompilemod
type Modifier ""
click cmdAccept
expect state.modifierNames(1) ""
expect state.modifierLevels(1) 0
)"},
        {"accept-challenge-into-free-slot",
         {"free challenge slot keeps challengeStones"},
         R"(# "Accept Challenge" stays shown after a challenge is accepted; "Add Challenge" and then "Accept
# Challenge" again write the old challenge's stones into the next slot, which holds no challenge.
menu info
click cmdaddChal
pick cmbChallenge1 "Techno-Organic Virus"
click cmdAcceptChal
click cmdaddChal
click cmdAcceptChal
expect state.challengeTexts(2) ""
expect state.challengeStones(2) 0
)"},
        {"vision-negative-level-cost",
         {"modifierCosts below 0"},
         R"(# "Vision, Enhanced" costs its level times the ticked visions; a negative level typed into the level
# list gives a negative cost (-9999 red stones), which is accepted into the slot and taken off the total
# ("-3333 white sones"). Refused, the slot would stay empty and cost 0.
menu mods
click cmdAddMod
pick Modifier "Vision, Enhanced"
tick VisInfra
type cmbModLevel "-9999"
click cmdcompilemod
click cmdAccept
expect state.modifierCosts(1) 0
)"},
    };
    return faults;
}

// Builds a new set on each call, so a caller may change its copy freely.
Tolerated knownFaultSignatures() {
    Tolerated signatures;
    for (const auto& fault : knownFaults()) {
        // One entry may bring several signatures: accepting an action with an empty name leaves
        // cost, level and four choices behind, which makes six.
        signatures.insert(fault.signatures.begin(), fault.signatures.end());
    }
    return signatures;
}

}  // namespace chargen::walk
