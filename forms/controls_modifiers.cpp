/*
 * Holds the modifier editor's data: the list of modifier names, the row of editing controls, and
 * twelve frames with the options some modifiers need. Of the 34 names in the list, the 22 others
 * have no frame here. The name and the frame are not linked by text: "Translate" goes with the
 * frame Translation, and "Healing Factor" with heal, so a frame cannot be found by searching for
 * the chosen name. The name list and the frame references are built once and shared; the control
 * tables are built anew for each caller.
 */
#include "forms/form1_tables.h"
#include "forms/option_rows.h"
#include "forms/table_helpers.h"

namespace chargen {

// No one rule table holds every modifier (some are priced by a number, some by a price of their own, two
// not at all), so the list is its own data; a test checks it against the rules both ways.
const std::vector<std::string>& modifierCatalogue() {
    // Not sorted: "Reconstitute Self" comes before "Radar Sense".
    static const std::vector<std::string> list = {
        "Adamantium Skeleton",
        "Animal Senses",
        "Armor Penetration",
        "Bone Weapons",
        "Claws",
        "Copy Ability/Action/Modifier",
        "Defense, Energy",
        "Defense, Magical",
        "Defense, Mental",
        "Duplicate Self",
        "Extended life/Imortality",
        "Healing Factor",
        "Immovability",
        "Imunity to Reality Distortion",
        "Invulnerability",
        "Luck, Personal",
        "Photographic Memory",
        "Precognitive Flashes",
        "Prescience",
        "Pyscho-Centric Power Template",
        "Reconstitute Self",
        "Radar Sense",
        "Reflexive Dodge",
        "Self-Contained Life Form",
        "Sense Mutants",
        "Sonar Sense",
        "Suppress Mutant Power",
        "Targeting",
        "Toughness",
        "Transform self by touch",
        "Transform others by touch",
        "Translate",
        "Vision, Enhanced",
        "Wealth",
    };
    // One shared list, made on the first call and never changed. The position of an entry is its
    // place in the drop-down, so insert new names where the user should see them, and keep each
    // spelling equal to the one in the rules.
    return list;
}

// Add, Remove and Edit have exactly the same places as cmdAdd, cmdRemove and cmdEdit of the action
// table. The two sets must therefore not be visible together, or one would cover the other.
std::vector<ControlSpec> modifierEditorControls() {
    // The first four controls form one line at top 360 with gaps of 105: the list ends at 240 +
    // 2655 = 2895 and the level box starts at 3000, and so on to cmdAccept. The buttons end at 360
    // + 495 = 855, which leaves another 105 before the frames at 960. The level box has a
    // placeholder instead of an initial text, so "Level" is a hint here and not a value, unlike in
    // cmbLevel of the action editor.
    return controlRows({
        // clang-format off
        {.name = "Modifier", .kind = ControlKind::ComboBox, .place = {240, 360, 2655, 315}, .initial = "Select Modifier", .visible = false, .list = modifierCatalogue(), .accessibleName = "Modifier type"},
        {.name = "cmbModLevel", .kind = ControlKind::ComboBox, .place = {3000, 360, 615, 315}, .visible = false, .list = numberList(1, 12), .placeholder = "Level", .accessibleName = "Modifier level"},
        {.name = "cmdcompilemod", .kind = ControlKind::CommandButton, .place = {3720, 360, 1575, 495}, .initial = "Compile cost of modifier", .visible = false},
        {.name = "cmdAccept", .kind = ControlKind::CommandButton, .place = {5400, 360, 1575, 495}, .initial = "Accept Modifier", .visible = false},
        {.name = "cmdAddMod", .kind = ControlKind::CommandButton, .place = {8400, 0, 1575, 855}, .initial = "Add Modifier", .visible = false},
        {.name = "cmdRemoveMod", .kind = ControlKind::CommandButton, .place = {8400, 960, 1575, 855}, .initial = "Remove Modifier", .visible = false},
        {.name = "cmdEditMod", .kind = ControlKind::CommandButton, .place = {8400, 1920, 1575, 855}, .initial = "Edit Modifier", .visible = false},
        // clang-format on
    });
}

// The twelve frames, then their controls placed within them; Balance and Backfire wait for a Luck choice.
std::vector<ControlSpec> modifierFrameControls() {
    // All frames start at top 960 and overlap, so they suit being shown one at a time. The widest,
    // Vision, ends at 3240 + 5055 = 8295, short of the buttons at 8400. Options follow in a
    // different order from the frames, so position in the table does not tell which frame holds an
    // option. Luckbalance spans 120 to 1695 and LuckBackfire starts at 1200, so showing both would
    // overlap them. The Vision options run in three columns, 240 apart in height; VisDimensions
    // reaches 1680 + 2055 = 3735, under the third column, which leaves no free spot there at 1920.
    return controlRows({
        // clang-format off
        {.name = "Claws", .kind = ControlKind::Frame, .place = {3360, 960, 1575, 735}, .initial = "Claws", .visible = false},
        {.name = "Reality", .kind = ControlKind::Frame, .place = {3360, 960, 2415, 735}, .initial = "Imunity to Reality Distortion", .visible = false},
        {.name = "invulnerability", .kind = ControlKind::Frame, .place = {3360, 960, 4095, 975}, .initial = "Invulnerability", .visible = false},
        {.name = "Luck", .kind = ControlKind::Frame, .place = {3360, 960, 2655, 1215}, .initial = "Luck", .visible = false},
        {.name = "Prescience", .kind = ControlKind::Frame, .place = {3360, 960, 1935, 735}, .initial = "Prescience", .visible = false},
        {.name = "Reconstitute", .kind = ControlKind::Frame, .place = {3360, 960, 2655, 735}, .initial = "Reconstitute Self", .visible = false},
        {.name = "Suppress", .kind = ControlKind::Frame, .place = {3240, 960, 2775, 1335}, .initial = "Suppress Mutant Power", .visible = false},
        {.name = "Tough", .kind = ControlKind::Frame, .place = {3240, 960, 2655, 1095}, .initial = "Toughness", .visible = false},
        {.name = "Translation", .kind = ControlKind::Frame, .place = {3240, 960, 2175, 1455}, .initial = "Translation", .visible = false},
        {.name = "Vision", .kind = ControlKind::Frame, .place = {3240, 960, 5055, 2295}, .initial = "Vision, Enhanced", .visible = false},
        {.name = "Bone", .kind = ControlKind::Frame, .place = {3240, 960, 4215, 615}, .initial = "Bone Weapons", .visible = false},
        {.name = "heal", .kind = ControlKind::Frame, .place = {3480, 960, 1575, 1095}, .initial = "Healing Factor", .visible = false},
        optionRow({"clawretract"}, {120, 240, 1335, 375}),
        optionRow({"Realityprotect"}, {120, 240, 1455, 375}),
        optionRow({"InvulnerabilityPhysical"}, {120, 240, 2055, 375}),
        optionRow({"InvulnerabilityMental"}, {120, 600, 1935, 255}),
        optionRow({"InvulnerabilityMagical"}, {2040, 240, 1935, 375}),
        optionRow({"InvulnerabilityEnergy"}, {2040, 600, 1815, 255}),
        optionRow({"optgood"}, {120, 240, 1455, 375}),
        optionRow({"optbad"}, {1320, 240, 1215, 375}),
        optionRow({"Luckbalance"}, {120, 600, 1575, 375}, false),
        optionRow({"LuckBackfire"}, {1200, 600, 1095, 375}, false),
        optionRow({"PrescienceLimited"}, {120, 240, 1695, 375}),
        optionRow({"ReconstituteNext"}, {120, 240, 2415, 375}),
        optionRow({"SuppressFriends"}, {120, 240, 1935, 375}),
        optionRow({"SuppressPermanant"}, {120, 600, 2535, 255}),
        optionRow({"SuppressRestore"}, {120, 840, 2415, 375}),
        optionRow({"ToughAP"}, {120, 240, 2295, 375}),
        optionRow({"Tough2x"}, {120, 600, 1695, 375}),
        optionRow({"TransNormal"}, {120, 240, 1695, 375}),
        optionRow({"TransComp"}, {120, 600, 1935, 375}),
        optionRow({"TransUni"}, {120, 960, 1815, 375}),
        optionRow({"Bone1"}, {120, 240, 1215, 255}),
        optionRow({"Bone2"}, {1560, 240, 1215, 255}),
        optionRow({"Bone3"}, {2880, 240, 1215, 255}),
        optionRow({"optreg"}, {240, 240, 975, 375}),
        optionRow({"optadvanced"}, {240, 600, 1095, 255}),
        optionRow({"VisBlind"}, {120, 240, 1455, 195}),
        optionRow({"VisElect"}, {120, 480, 1575, 195}),
        optionRow({"VisFog"}, {120, 720, 1455, 195}),
        optionRow({"VisInfra"}, {120, 960, 1335, 195}),
        optionRow({"VisGas"}, {120, 1200, 1455, 195}),
        optionRow({"VisLife"}, {120, 1440, 1215, 195}),
        optionRow({"VisMag"}, {120, 1680, 1455, 195}),
        optionRow({"VisMicro"}, {120, 1920, 1215, 195}),
        optionRow({"VisWave"}, {1680, 240, 1695, 195}),
        optionRow({"VisPhased"}, {1680, 480, 1575, 195}),
        optionRow({"VisPher"}, {1680, 720, 1695, 195}),
        optionRow({"VisPsionic"}, {1680, 960, 1455, 195}),
        optionRow({"VisAura"}, {1680, 1200, 1215, 195}),
        optionRow({"VisEnergy"}, {1680, 1440, 1815, 195}),
        optionRow({"VisDark"}, {1680, 1680, 1575, 195}),
        optionRow({"VisDimensions"}, {1680, 1920, 2055, 255}),
        optionRow({"VisSonic"}, {3360, 240, 1335, 195}),
        optionRow({"Vistele"}, {3360, 480, 1095, 195}),
        optionRow({"VisUV"}, {3360, 720, 1335, 195}),
        optionRow({"VisWater"}, {3360, 960, 1455, 195}),
        optionRow({"VisX"}, {3360, 1200, 1335, 255}),
        // clang-format on
    });
}

// Same twelve frames and same order as at the top of modifierFrameControls; the two have to be
// kept in step by hand. Luckbalance and LuckBackfire are not listed, so their own visibility has
// to be handled apart from that of the Luck frame.
const std::vector<ParsedRef>& modifierOptionFrames() {
    // None of these frames has an index in its control row, so none is given here. Case counts as
    // part of the name as written: "invulnerability" and "heal" are lower case in both places.
    static const std::vector<ParsedRef> frames = {
        {"Claws"},    {"Reality"}, {"invulnerability"}, {"Luck"},   {"Prescience"}, {"Reconstitute"},
        {"Suppress"}, {"Tough"},   {"Translation"},     {"Vision"}, {"Bone"},       {"heal"},
    };
    return frames;
}

}  // namespace chargen
