/*
 * Lays out the character's personal details as one tall label on the left and a column of text and
 * combo boxes on the right. The field names are a single caption padded with spaces, not one label
 * per field, so caption, label width and field positions depend on one another. All rows start
 * hidden.
 */
#include "forms/form1_tables.h"
#include "forms/table_helpers.h"

namespace chargen {

namespace {

// One line of 454 characters without a line break: the label's word wrap spreads the eight field names
// down beside their fields.
std::string lblifoCaption() {
    // The runs of spaces are layout, not decoration: each pushes the next name onto a later
    // wrapped line. Renaming a field, changing the font or changing the label's width of 1695
    // moves every name after that point.
    return "Character's Name:" + std::string(30, ' ') + "Character's Real Name:" + std::string(36, ' ') +
           "Height:" + std::string(66, ' ') + "Weight" + std::string(58, ' ') +
           "Eye Color:" + std::string(54, ' ') + "Hair Color:" + std::string(53, ' ') +
           "Species:" + std::string(59, ' ') + "Team Affiliation:";
}

}  // namespace

std::vector<ControlSpec> infoControls() {
    // Fields start 360 apart, from 0 for the name to 2520 for the team, and the caption has to
    // follow that step. Feet and inches share the line at 720: feet ends at 2040 + 855 = 2895,
    // inches runs from 3000 to 3855, level with the name box's right edge.
    return controlRows({
        // clang-format off
        {.name = "lblifo", .kind = ControlKind::Label, .place = {240, 0, 1695, 3000}, .initial = lblifoCaption(), .visible = false},
        {.name = "txtname", .kind = ControlKind::TextBox, .place = {2040, 0, 1815, 285}, .visible = false, .accessibleName = "Character's name"},
        {.name = "txtrealname", .kind = ControlKind::TextBox, .place = {2040, 360, 1815, 285}, .visible = false, .accessibleName = "Character's real name"},
        {.name = "cmbfeet", .kind = ControlKind::ComboBox, .place = {2040, 720, 855, 315}, .initial = "Feet", .visible = false, .list = {"2", "3", "4", "5", "6", "7", "8"}, .accessibleName = "Height in feet"},
        {.name = "cmbInches", .kind = ControlKind::ComboBox, .place = {3000, 720, 855, 315}, .initial = "Inches", .visible = false, .list = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, .accessibleName = "Height in inches"},
        {.name = "txtWeight", .kind = ControlKind::TextBox, .place = {2040, 1080, 1455, 285}, .visible = false, .accessibleName = "Weight"},
        {.name = "cmbeye", .kind = ControlKind::ComboBox, .place = {2040, 1440, 1455, 315}, .initial = "Eye Color", .visible = false, .list = {"Red", "Blue", "Brown", "Green", "Hazel", "Black", "Yellow"}, .accessibleName = "Eye color"},
        {.name = "cmbhair", .kind = ControlKind::ComboBox, .place = {2040, 1800, 1455, 315}, .initial = "Hair Color", .visible = false, .list = {"Red", "Blue", "Brown", "Green", "Hazel", "Black", "Blonde", "Bald"}, .accessibleName = "Hair color"},
        {.name = "cmbspecies", .kind = ControlKind::ComboBox, .place = {2040, 2160, 1455, 315}, .initial = "Species", .visible = false, .list = {"Human", "Mutant", "Mutagenic", "Alien", "Asgardian", "Demon"}, .accessibleName = "Species"},
        {.name = "txtTeam", .kind = ControlKind::TextBox, .place = {2040, 2520, 1455, 285}, .visible = false, .accessibleName = "Team affiliation"},
        // clang-format on
    });
}

}  // namespace chargen
