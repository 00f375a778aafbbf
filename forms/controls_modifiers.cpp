/*
 * Supplies the modifier editor: the catalogue of modifier names, the row of controls that picks
 * and prices one, and the option frames for modifiers that need further choices. The catalogue
 * feeds the picker's list, while the frames are tied to their contents by name through the
 * container field. modifierOptionFrames repeats the frame names, so that other code can address
 * the frames as a group. Apart from the options inside the frames, the controls start hidden, and
 * the frames share one area of the form, so they are meant to be shown one at a time.
 */
#include "forms/form1_tables.h"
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
    // The list is built once and shared, so the reference stays valid for the rest of the program.
    // Its order is the order handed to the picker, and a position in it is no guide to the
    // alphabet: besides the pair noted above, "Transform self by touch" precedes "Transform others
    // by touch". A search that relies on sorted input, such as a binary search, could miss
    // entries. Changing a spelling means changing the matching rule as well, since the test
    // compares the two sides.
    return list;
}

// The row for choosing and pricing a modifier, and beside it the column of buttons for adding,
// removing and editing. The combo box is itself named "Modifier", so code that looks it up has to
// use that bare name, without the cmb prefix its neighbour cmbModLevel carries. All seven controls
// start hidden and have to be shown by whoever opens the editor.
std::vector<ControlSpec> modifierEditorControls() {
    // The spacing leaves room for the option frames. The picking row starts at 360 and its tallest
    // controls are 495 high, so it ends at 855, and the frames begin at 960. On the right, the
    // button column starts at 8400, while the widest frame, Vision, ends at 3240 + 5055 = 8295. A
    // taller button in the row or a wider frame would use up that gap of 105. The level box has a
    // placeholder instead of an initial text, so its prompt is not a value.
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
    // A control's place counts from its frame's corner, not the form's: clawretract at 120, 240
    // inside Claws at 3360, 960 appears at 3480, 1200. Moving a frame therefore moves its
    // contents, but shrinking one can cut them off. The container text must match the frame's name
    // exactly, including the small first letter in "invulnerability" and "heal". Options are
    // marked visible although their frames are not, so showing the frame is enough to reveal them;
    // Luckbalance and LuckBackfire need a step of their own. Vision fills columns at 120, 1680 and
    // 3360, with rows 240 apart.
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
        {.name = "clawretract", .kind = ControlKind::CheckBox, .container = "Claws", .place = {120, 240, 1335, 375}, .initial = "Retractable", .visible = true},
        {.name = "Realityprotect", .kind = ControlKind::CheckBox, .container = "Reality", .place = {120, 240, 1455, 375}, .initial = "Protect Others", .visible = true},
        {.name = "InvulnerabilityPhysical", .kind = ControlKind::CheckBox, .container = "invulnerability", .place = {120, 240, 2055, 375}, .initial = "Physical Invulnerability", .visible = true},
        {.name = "InvulnerabilityMental", .kind = ControlKind::CheckBox, .container = "invulnerability", .place = {120, 600, 1935, 255}, .initial = "Mental Invulnerability", .visible = true},
        {.name = "InvulnerabilityMagical", .kind = ControlKind::CheckBox, .container = "invulnerability", .place = {2040, 240, 1935, 375}, .initial = "Magical Invulnerability", .visible = true},
        {.name = "InvulnerabilityEnergy", .kind = ControlKind::CheckBox, .container = "invulnerability", .place = {2040, 600, 1815, 255}, .initial = "Energy Invulnerability", .visible = true},
        {.name = "optgood", .kind = ControlKind::OptionButton, .container = "Luck", .place = {120, 240, 1455, 375}, .initial = "Good Luck", .visible = true},
        {.name = "optbad", .kind = ControlKind::OptionButton, .container = "Luck", .place = {1320, 240, 1215, 375}, .initial = "Bad Luck", .visible = true},
        {.name = "Luckbalance", .kind = ControlKind::CheckBox, .container = "Luck", .place = {120, 600, 1575, 375}, .initial = "Balance", .visible = false},
        {.name = "LuckBackfire", .kind = ControlKind::CheckBox, .container = "Luck", .place = {1200, 600, 1095, 375}, .initial = "Backfire", .visible = false},
        {.name = "PrescienceLimited", .kind = ControlKind::CheckBox, .container = "Prescience", .place = {120, 240, 1695, 375}, .initial = "Limited Prescience", .visible = true},
        {.name = "ReconstituteNext", .kind = ControlKind::CheckBox, .container = "Reconstitute", .place = {120, 240, 2415, 375}, .initial = "Reconstitute by next Panel", .visible = true},
        {.name = "SuppressFriends", .kind = ControlKind::CheckBox, .container = "Suppress", .place = {120, 240, 1935, 375}, .initial = "Friends Not Affected", .visible = true},
        {.name = "SuppressPermanant", .kind = ControlKind::CheckBox, .container = "Suppress", .place = {120, 600, 2535, 255}, .initial = "Suppress powers Permanant", .visible = true},
        {.name = "SuppressRestore", .kind = ControlKind::CheckBox, .container = "Suppress", .place = {120, 840, 2415, 375}, .initial = "Able To Restore Powers", .visible = true},
        {.name = "ToughAP", .kind = ControlKind::CheckBox, .container = "Tough", .place = {120, 240, 2295, 375}, .initial = "Nullifies Armor Pennetration", .visible = true},
        {.name = "Tough2x", .kind = ControlKind::CheckBox, .container = "Tough", .place = {120, 600, 1695, 375}, .initial = "No 2x Dammage", .visible = true},
        {.name = "TransNormal", .kind = ControlKind::CheckBox, .container = "Translation", .place = {120, 240, 1695, 375}, .initial = "Normal Translation", .visible = true},
        {.name = "TransComp", .kind = ControlKind::CheckBox, .container = "Translation", .place = {120, 600, 1935, 375}, .initial = "Computer Translation", .visible = true},
        {.name = "TransUni", .kind = ControlKind::CheckBox, .container = "Translation", .place = {120, 960, 1815, 375}, .initial = "Universal translation", .visible = true},
        {.name = "Bone1", .kind = ControlKind::OptionButton, .container = "Bone", .place = {120, 240, 1215, 255}, .initial = "+1 Weapons", .visible = true},
        {.name = "Bone2", .kind = ControlKind::OptionButton, .container = "Bone", .place = {1560, 240, 1215, 255}, .initial = "+2 Weapons", .visible = true},
        {.name = "Bone3", .kind = ControlKind::OptionButton, .container = "Bone", .place = {2880, 240, 1215, 255}, .initial = "+3 Weapons", .visible = true},
        {.name = "optreg", .kind = ControlKind::OptionButton, .container = "heal", .place = {240, 240, 975, 375}, .initial = "Regular", .visible = true},
        {.name = "optadvanced", .kind = ControlKind::OptionButton, .container = "heal", .place = {240, 600, 1095, 255}, .initial = "Advanced", .visible = true},
        {.name = "VisBlind", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 240, 1455, 195}, .initial = "Blinding Light", .visible = true},
        {.name = "VisElect", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 480, 1575, 195}, .initial = "Electrical Energy", .visible = true},
        {.name = "VisFog", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 720, 1455, 195}, .initial = "Fog Or Smoke", .visible = true},
        {.name = "VisInfra", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 960, 1335, 195}, .initial = "Infrared Light", .visible = true},
        {.name = "VisGas", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 1200, 1455, 195}, .initial = "Invisible Gasses", .visible = true},
        {.name = "VisLife", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 1440, 1215, 195}, .initial = "Life Energy", .visible = true},
        {.name = "VisMag", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 1680, 1455, 195}, .initial = "Magnetic Fields", .visible = true},
        {.name = "VisMicro", .kind = ControlKind::CheckBox, .container = "Vision", .place = {120, 1920, 1215, 195}, .initial = "Microscopic", .visible = true},
        {.name = "VisWave", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 240, 1695, 195}, .initial = "Microwave Energy", .visible = true},
        {.name = "VisPhased", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 480, 1575, 195}, .initial = "Phased Objects", .visible = true},
        {.name = "VisPher", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 720, 1695, 195}, .initial = "Pheromones", .visible = true},
        {.name = "VisPsionic", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 960, 1455, 195}, .initial = "Psionic Waves", .visible = true},
        {.name = "VisAura", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 1200, 1215, 195}, .initial = "See Auras", .visible = true},
        {.name = "VisEnergy", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 1440, 1815, 195}, .initial = "See Energy Patterns", .visible = true},
        {.name = "VisDark", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 1680, 1575, 195}, .initial = "See in Darkness", .visible = true},
        {.name = "VisDimensions", .kind = ControlKind::CheckBox, .container = "Vision", .place = {1680, 1920, 2055, 255}, .initial = "See in Other Dimensions", .visible = true},
        {.name = "VisSonic", .kind = ControlKind::CheckBox, .container = "Vision", .place = {3360, 240, 1335, 195}, .initial = "Sonic Waves", .visible = true},
        {.name = "Vistele", .kind = ControlKind::CheckBox, .container = "Vision", .place = {3360, 480, 1095, 195}, .initial = "Telescopic", .visible = true},
        {.name = "VisUV", .kind = ControlKind::CheckBox, .container = "Vision", .place = {3360, 720, 1335, 195}, .initial = "Ultraiolet", .visible = true},
        {.name = "VisWater", .kind = ControlKind::CheckBox, .container = "Vision", .place = {3360, 960, 1455, 195}, .initial = "Underwater", .visible = true},
        {.name = "VisX", .kind = ControlKind::CheckBox, .container = "Vision", .place = {3360, 1200, 1335, 255}, .initial = "X-Ray Vision", .visible = true},
        // clang-format on
    });
}

// Names the twelve frames so that they can be handled together, for example to hide them all
// before one is shown, which matters because they overlap. A frame added to modifierFrameControls
// needs an entry here too, or code walking this list will pass it by; a renamed frame has to be
// renamed in both places and in the container field of its options. The controls inside the frames
// are not listed, since they follow their frame.
const std::vector<ParsedRef>& modifierOptionFrames() {
    // These are control names, not captions or catalogue entries, and the three often differ: the
    // modifier "Luck, Personal" has the frame Luck, "Translate" has Translation, and "Toughness"
    // has Tough. A catalogue name therefore can't be used directly to find its frame. Many
    // modifiers, such as "Wealth" or "Targeting", have no frame at all, so a missing match is an
    // ordinary case and not an error.
    static const std::vector<ParsedRef> frames = {
        {"Claws"},    {"Reality"}, {"invulnerability"}, {"Luck"},   {"Prescience"}, {"Reconstitute"},
        {"Suppress"}, {"Tough"},   {"Translation"},     {"Vision"}, {"Bone"},       {"heal"},
    };
    // The order matches the frame rows in modifierFrameControls, which makes the two easy to
    // compare by eye. Callers share this one list and get it as const, so a caller that needs a
    // different selection has to make its own copy.
    return frames;
}

}  // namespace chargen
