/*
 * Supplies the rows for the screen that sets the five ability levels: for each ability a name
 * label, a level box and a cost label, plus two options and two note labels. All of them start
 * hidden, so building the form shows nothing of this screen until other code turns it on. The cost
 * and note labels start with no text, which is why they carry an accessible name. Each call builds
 * a new vector that belongs to the caller.
 */
#include "forms/form1_tables.h"
#include "forms/option_rows.h"
#include "forms/table_helpers.h"

namespace chargen {

// lblcharactercost and lblCost belong to the view too; they are shared labels (sharedControls).
std::vector<ControlSpec> abilityControls() {
    // Places read left, top, width, height. Nothing but the top ties the rows of one ability
    // together: 840, 1320, 1800, 2280 and 2760, a step of 480. To move an ability, change its
    // label, its level box, its cost label and, for Intelligence and Speed, its option. Cost
    // labels sit 120 higher than the box, as in 1320 - 120 = 1200 for Strength, except for
    // Durability, where both are at 2760. The initial "1" is the low end of numberList(1, 12), so
    // an untouched box already holds a level.
    return controlRows({
        // clang-format off
        {.name = "Label1", .kind = ControlKind::Label, .place = {1200, 840, 1455, 375}, .initial = "Intelligence", .visible = false, .font = {"MS Sans Serif", 9.75, false}},
        {.name = "Label2", .kind = ControlKind::Label, .place = {1200, 1320, 1335, 375}, .initial = "Strength", .visible = false, .font = {"MS Sans Serif", 9.75, false}},
        {.name = "Label3", .kind = ControlKind::Label, .place = {1200, 1800, 1335, 375}, .initial = "Agility", .visible = false, .font = {"MS Sans Serif", 9.75, false}},
        {.name = "Label4", .kind = ControlKind::Label, .place = {1200, 2280, 1335, 375}, .initial = "Speed", .visible = false, .font = {"MS Sans Serif", 9.75, false}},
        {.name = "Label5", .kind = ControlKind::Label, .place = {1200, 2760, 1335, 375}, .initial = "Durability", .visible = false, .font = {"MS Sans Serif", 9.75, false}},
        {.name = "cmBint1", .kind = ControlKind::ComboBox, .place = {2400, 840, 735, 315}, .initial = "1", .visible = false, .list = numberList(1, 12), .accessibleName = "Intelligence level"},
        {.name = "cmbstrength1", .kind = ControlKind::ComboBox, .place = {2400, 1320, 735, 315}, .initial = "1", .visible = false, .list = numberList(1, 12), .accessibleName = "Strength level"},
        {.name = "cmbagil1", .kind = ControlKind::ComboBox, .place = {2400, 1800, 735, 315}, .initial = "1", .visible = false, .list = numberList(1, 12), .accessibleName = "Agility level"},
        {.name = "cmbspeed1", .kind = ControlKind::ComboBox, .place = {2400, 2280, 735, 315}, .initial = "1", .visible = false, .list = numberList(1, 12), .accessibleName = "Speed level"},
        {.name = "cmbdur1", .kind = ControlKind::ComboBox, .place = {2400, 2760, 735, 315}, .initial = "1", .visible = false, .list = numberList(1, 12), .accessibleName = "Durability level"},
        optionRow({"chkint1"}, {5040, 840, 2175, 375}, false),
        optionRow({"chkspeed1"}, {5160, 2280, 2175, 375}, false),
        {.name = "lblintcost", .kind = ControlKind::Label, .place = {240, 720, 735, 375}, .visible = false, .accessibleName = "Intelligence cost"},
        {.name = "lblstrengthcost", .kind = ControlKind::Label, .place = {240, 1200, 615, 375}, .visible = false, .accessibleName = "Strength cost"},
        {.name = "lblagilitycost", .kind = ControlKind::Label, .place = {240, 1680, 735, 375}, .visible = false, .accessibleName = "Agility cost"},
        {.name = "lblspeedcost", .kind = ControlKind::Label, .place = {240, 2160, 735, 375}, .visible = false, .accessibleName = "Speed cost"},
        {.name = "lbldurcost", .kind = ControlKind::Label, .place = {240, 2760, 615, 375}, .visible = false, .accessibleName = "Durability cost"},
        {.name = "lbl1", .kind = ControlKind::Label, .place = {2400, 3240, 735, 495}, .visible = false, .accessibleName = "Abilities note 1"},
        {.name = "lbl2", .kind = ControlKind::Label, .place = {3480, 3240, 855, 615}, .visible = false, .accessibleName = "Abilities note 2"},
        // clang-format on
    });
}

}  // namespace chargen
