/*
 * Moves a character between the window's controls and a Character record, finding the text boxes,
 * lists and ability options by name. Reading goes through characterIn, which gathers identity,
 * ability entries, ticks and the name box and joins them to the state the caller passes in.
 * showCharacterIn writes the same controls back, so a control name changed for one direction must
 * be changed for the other. optionControlsOf lists the controls that can hold a tick, chosen by
 * the same hasValue test as the write-back.
 */
#include "forms/character_record.h"

#include "forms/ticked_options.h"

namespace chargen {

Identity identityIn(const FormModel& model) {
    return {
        .name = model.text("txtname"),
        .realName = model.text("txtrealname"),
        .feet = model.text("cmbfeet"),
        .inches = model.text("cmbInches"),
        .weight = model.text("txtWeight"),
        .eyes = model.text("cmbeye"),
        .hair = model.text("cmbhair"),
        .species = model.text("cmbspecies"),
        .team = model.text("txtTeam"),
    };
}

AbilityEntries abilityEntriesIn(const FormModel& model) {
    // Only a value of 1 counts as ticked; any other number reads as false. The levels stay text
    // and are neither converted nor range-checked here.
    return {
        .intelligence = model.text("cmBint1"),
        .strength = model.text("cmbstrength1"),
        .agility = model.text("cmbagil1"),
        .speed = model.text("cmbspeed1"),
        .durability = model.text("cmbdur1"),
        .specialIntelligence = model.value("chkint1") == 1,
        .speedForOrder = model.value("chkspeed1") == 1,
    };
}

Character characterIn(const FormModel& model, const CharacterState& state) {
    return {
        .identity = identityIn(model),
        .abilities = abilityEntriesIn(model),
        .options = tickedOptions(model),
        .nameBox = model.text("txtenter"),
        .state = state,
    };
}

std::vector<KnownOption> optionControlsOf(const FormModel& model) {
    std::vector<KnownOption> known;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const auto& c = model.control(id);
        if (hasValue(c.kind)) {
            // Name and index together identify an option, so controls sharing a name each get an
            // entry, in control id order.
            known.push_back({.name = c.name, .index = c.index, .caption = c.caption});
        }
    }
    return known;
}

void showCharacterIn(FormModel& model, const Character& character) {
    const auto& who = character.identity;
    const std::pair<const char*, const std::string&> texts[] = {
        {"txtname", who.name},
        {"txtrealname", who.realName},
        {"cmbfeet", who.feet},
        {"cmbInches", who.inches},
        {"txtWeight", who.weight},
        {"cmbeye", who.eyes},
        {"cmbhair", who.hair},
        {"cmbspecies", who.species},
        {"txtTeam", who.team},
        {"cmBint1", character.abilities.intelligence},
        {"cmbstrength1", character.abilities.strength},
        {"cmbagil1", character.abilities.agility},
        {"cmbspeed1", character.abilities.speed},
        {"cmbdur1", character.abilities.durability},
        {"txtenter", character.nameBox},
    };
    for (const auto& [control, text] : texts) {
        model.setText(control, text);
    }
    // The two ability options are check boxes like the panels' options, so the ticks hold them as well.
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const auto& c = model.control(id);
        if (hasValue(c.kind)) {
            model.setValue({c.name, c.index}, character.options.isSet({c.name, c.index}) ? 1 : 0);
        }
    }
    // These two writes must follow the loop, which has just set both boxes from the ticks. With
    // specialIntelligence true and chkint1 not set in options, the loop writes 0 and this line
    // then writes 1; in the opposite order the ability would be lost.
    model.setValue("chkint1", character.abilities.specialIntelligence ? 1 : 0);
    model.setValue("chkspeed1", character.abilities.speedForOrder ? 1 : 0);
}

}  // namespace chargen
