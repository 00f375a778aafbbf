#pragma once

// The whole character as one value: who the hero is, the abilities as entered, every option ticked in
// the editors' panels, the action name box, and the record of prices and slots. Every card and page of
// the sheet is worked out from it, and it is what a file keeps and a step of undo puts back.

#include <string>

#include "core/ability_prices.h"
#include "core/character_state.h"
#include "core/option_ticks.h"

namespace chargen {

// The Info view's boxes and lists, as typed or picked (prompts included: a box never filled in still
// holds its prompt, and the sheet prints what the box holds).
struct Identity {
    std::string name;
    std::string realName;
    std::string feet;
    std::string inches;
    std::string weight;
    std::string eyes;
    std::string hair;
    std::string species;
    std::string team;

    bool operator==(const Identity&) const = default;
};

// The five level lists as they read, whether a level was picked or typed, and the two ability options.
// The window's start texts are its own (its control table), so an empty record is not a fresh window.
struct AbilityEntries {
    std::string intelligence;
    std::string strength;
    std::string agility;
    std::string speed;
    std::string durability;
    bool specialIntelligence = false;
    bool speedForOrder = false;

    // A view of the texts above, for pricing; it lives no longer than this value.
    AbilityLevels levels() const;

    bool operator==(const AbilityEntries&) const = default;
};

struct Character {
    Identity identity;
    AbilityEntries abilities;
    // The check boxes and option buttons of every action and modifier panel that are ticked or selected,
    // with their captions. The cards and the sheet read the options as they are now, shared by all slots.
    OptionTicks options;
    // The name an action names itself by ("Mastery of ..."), typed in the action editor.
    std::string nameBox;
    CharacterState state;
    // Whether the total line shows the total: it is empty at start and after New Character until something
    // is priced again, whatever total the record still holds.
    bool totalShown = false;

    bool operator==(const Character&) const = default;
};

// The character as a file keeps it: the editors' working fields (the slot being edited, the last edit
// choice, the prices and counts of the editor's last pricing) back at their start values. Two characters
// that differ only in those are the same character.
Character withoutWorkingFields(Character character);

// Whether the two are the same character as a file keeps it, working fields aside. The ticks and slots
// whose stamps say they are copies of one another are passed over, so comparing a character with an
// earlier copy of itself costs what changed since, not what it holds.
bool sameFiledCharacter(const Character& a, const Character& b);

}  // namespace chargen
