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

}  // namespace chargen
