/*
 * Defines the labels that more than one screen uses: the total line, the cost label with three
 * alternative titles, the character sheet, and the numbered cards for actions, modifiers and
 * challenges. Keeping them in one table means each is created once, and the editors refer to them
 * by name instead of adding their own. At the start the total, the cost label and the challenge
 * cards are visible; the budget, the titles, the sheet and the other cards are hidden. Card arrays
 * count from 1, so index 0 is not a card.
 */
#include "forms/form1_tables.h"
#include "forms/table_helpers.h"

namespace chargen {

// The total line, the cost label and its three titles, the sheet, and the three arrays of card labels.
std::vector<ControlSpec> sharedControls() {
    // The three cost titles overlap to the left of lblCost at top 5040, so show one at a time.
    // cad1 covers 120 to 11655 across and 120 to 9255 down, which takes in every other label here.
    // Action cards mostly follow a grid with a step of 2280, card 6 being at 240 + 2 * 2280 = 4800
    // and 120 + 2280 = 2400, but card 9 is at 4920, 4800, and modifier cards 6 to 8 are also off
    // their grid. Read places from the table, don't compute them. The number in a card's
    // accessible name must match its index.
    return controlRows({
        // clang-format off
        {.name = "lbltotototot", .kind = ControlKind::Label, .place = {480, 8160, 2535, 615}, .initial = "Total Cost of character = ", .visible = true, .keptClear = true},
        {.name = "lbltotal", .kind = ControlKind::Label, .place = {2280, 8160, 1575, 735}, .visible = true, .keptClear = true, .accessibleName = "Total cost"},
        {.name = "lblbudget", .kind = ControlKind::Label, .place = {4080, 8160, 4335, 255}, .visible = false, .accessibleName = "Budget"},
        {.name = "lblCost", .kind = ControlKind::Label, .place = {2760, 5040, 1455, 375}, .visible = true, .accessibleName = "Cost"},
        {.name = "lblcharactercost", .kind = ControlKind::Label, .place = {840, 5040, 1815, 615}, .initial = "Charactes' Abilities cost = ", .visible = false},
        {.name = "lbluseless", .kind = ControlKind::Label, .place = {960, 5040, 1695, 615}, .initial = "Current Cost of Action = ", .visible = false},
        {.name = "lblmod", .kind = ControlKind::Label, .place = {1680, 5040, 1095, 735}, .initial = "Modifier cost =", .visible = false},
        {.name = "cad1", .kind = ControlKind::Label, .place = {120, 120, 11535, 9135}, .visible = false, .scrolls = true, .accessibleName = "Character sheet"},
        {.name = "actionbox", .index = 1, .kind = ControlKind::Label, .place = {240, 120, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 1"},
        {.name = "actionbox", .index = 2, .kind = ControlKind::Label, .place = {2520, 120, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 2"},
        {.name = "actionbox", .index = 3, .kind = ControlKind::Label, .place = {4800, 120, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 3"},
        {.name = "actionbox", .index = 4, .kind = ControlKind::Label, .place = {240, 2400, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 4"},
        {.name = "actionbox", .index = 5, .kind = ControlKind::Label, .place = {2520, 2400, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 5"},
        {.name = "actionbox", .index = 6, .kind = ControlKind::Label, .place = {4800, 2400, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 6"},
        {.name = "actionbox", .index = 7, .kind = ControlKind::Label, .place = {240, 4680, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 7"},
        {.name = "actionbox", .index = 8, .kind = ControlKind::Label, .place = {2520, 4680, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 8"},
        {.name = "actionbox", .index = 9, .kind = ControlKind::Label, .place = {4920, 4800, 2055, 2055}, .visible = false, .scrolls = true, .accessibleName = "Action card 9"},
        {.name = "ModifierBox", .index = 1, .kind = ControlKind::Label, .place = {120, 120, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 1"},
        {.name = "ModifierBox", .index = 2, .kind = ControlKind::Label, .place = {2520, 120, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 2"},
        {.name = "ModifierBox", .index = 3, .kind = ControlKind::Label, .place = {4920, 120, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 3"},
        {.name = "ModifierBox", .index = 4, .kind = ControlKind::Label, .place = {120, 2400, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 4"},
        {.name = "ModifierBox", .index = 5, .kind = ControlKind::Label, .place = {2520, 2400, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 5"},
        {.name = "ModifierBox", .index = 6, .kind = ControlKind::Label, .place = {4920, 2520, 2175, 2055}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 6"},
        {.name = "ModifierBox", .index = 7, .kind = ControlKind::Label, .place = {240, 4560, 2175, 2175}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 7"},
        {.name = "ModifierBox", .index = 8, .kind = ControlKind::Label, .place = {2640, 4680, 2175, 2175}, .visible = false, .scrolls = true, .accessibleName = "Modifier card 8"},
        {.name = "ChallengeBox", .index = 1, .kind = ControlKind::Label, .place = {840, 4320, 1815, 735}, .visible = true, .scrolls = true, .accessibleName = "Challenge card 1"},
        {.name = "ChallengeBox", .index = 2, .kind = ControlKind::Label, .place = {3120, 4320, 1815, 735}, .visible = true, .scrolls = true, .accessibleName = "Challenge card 2"},
        {.name = "ChallengeBox", .index = 3, .kind = ControlKind::Label, .place = {840, 5400, 1815, 735}, .visible = true, .scrolls = true, .accessibleName = "Challenge card 3"},
        {.name = "ChallengeBox", .index = 4, .kind = ControlKind::Label, .place = {3120, 5400, 1815, 735}, .visible = true, .scrolls = true, .accessibleName = "Challenge card 4"},
        {.name = "ChallengeBox", .index = 5, .kind = ControlKind::Label, .place = {840, 6480, 1815, 735}, .visible = true, .scrolls = true, .accessibleName = "Challenge card 5"},
        // clang-format on
    });
}

}  // namespace chargen
