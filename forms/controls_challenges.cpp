/*
 * Describes the part of the form where challenges are picked, as plain control rows that
 * controlRows turns into ControlSpec values. The names offered come from the challenge table
 * through challengeList, so the picker has no list of its own to keep in step. Every row starts
 * hidden, so other code has to reveal the controls it wants.
 */
#include "core/challenge_table.h"
#include "forms/form1_tables.h"
#include "forms/table_helpers.h"

namespace chargen {

// The challenge table's rows in its order, so a listed challenge always has its card and value list.
const std::vector<std::string>& challengeList() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; rows added to the table after that call would not appear. An empty table gives
    // an empty list, and repeated names are kept.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> challenges;
        for (const auto& row : challengeCards()) {
            challenges.emplace_back(row.challenge);
        }
        return challenges;
    }();
    return list;
}

// The five value lists lie on top of one another; the challenge picked decides which one shows.
std::vector<ControlSpec> challengeControls() {
    // The digits in a value list's name are its lowest and highest value: cmb24 offers 2, 3 and 4.
    // All five fill the gap between picker and detail box, from 3120 to 3855, so showing two at
    // once would hide one behind the other.
    return controlRows({
        // clang-format off
        {.name = "cmbChallenge1", .kind = ControlKind::ComboBox, .place = {840, 3720, 2175, 315}, .initial = "Challenges", .visible = false, .list = challengeList(), .accessibleName = "Challenge"},
        {.name = "txtchallenge1", .kind = ControlKind::TextBox, .place = {3960, 3720, 1695, 285}, .visible = false, .accessibleName = "Challenge detail"},
        {.name = "cmb13", .kind = ControlKind::ComboBox, .place = {3120, 3720, 735, 315}, .visible = false, .list = {"1", "2", "3"}, .placeholder = "Stones", .accessibleName = "Challenge value"},
        {.name = "cmb15", .kind = ControlKind::ComboBox, .place = {3120, 3720, 735, 315}, .visible = false, .list = {"1", "2", "3", "4", "5"}, .placeholder = "Stones", .accessibleName = "Challenge value"},
        {.name = "cmb24", .kind = ControlKind::ComboBox, .place = {3120, 3720, 735, 315}, .visible = false, .list = {"2", "3", "4"}, .placeholder = "Stones", .accessibleName = "Challenge value"},
        {.name = "cmb35", .kind = ControlKind::ComboBox, .place = {3120, 3720, 735, 315}, .visible = false, .list = {"3", "4", "5"}, .placeholder = "Stones", .accessibleName = "Challenge value"},
        {.name = "cmb45", .kind = ControlKind::ComboBox, .place = {3120, 3720, 735, 315}, .visible = false, .list = {"4", "5"}, .placeholder = "Stones", .accessibleName = "Challenge value"},
        {.name = "cmdaddChal", .kind = ControlKind::CommandButton, .place = {5760, 3720, 1815, 615}, .initial = "Add Challenges", .visible = false},
        {.name = "cmdRemoveChal", .kind = ControlKind::CommandButton, .place = {5760, 4440, 1815, 615}, .initial = "Remove Challenges", .visible = false},
        {.name = "cmdEditChal", .kind = ControlKind::CommandButton, .place = {5760, 5160, 1815, 615}, .initial = "Edit Challenges", .visible = false},
        {.name = "cmdAcceptChal", .kind = ControlKind::CommandButton, .place = {3000, 6360, 1695, 735}, .initial = "Accept Challenge", .visible = false},
        // clang-format on
    });
}

}  // namespace chargen
