/*
 * Builds the data behind the action editor: three drop-down lists, the fixed editing controls, and
 * the frames of extra options that go with particular actions. The lists are derived from the rule
 * tables on first use and then kept, so the editor's boxes and the pricing rules share one source
 * of text. The two ControlSpec functions return a fresh table on each call, while the lists and
 * the frame references are shared constants. A frame is known by the same name in the control
 * table and in the reference list, so both must change together.
 */
#include <string_view>

#include "core/action_rules.h"
#include "forms/form1_tables.h"
#include "forms/option_rows.h"
#include "forms/table_helpers.h"

namespace chargen {

namespace {

// Priced when typed, but no entry of the action list.
constexpr std::string_view kEnhancedAbilities = "Enhanced Abilities";

// Keeps one string per amount, in the same order and without dropping repeats, so position i in
// the result is row i of the rule table. An empty table gives an empty list.
std::vector<std::string> textsOf(const std::vector<Amount>& amounts) {
    std::vector<std::string> texts;
    texts.reserve(amounts.size());
    for (const auto& amount : amounts) {
        // Constructs the string in place. This also works if the text is held as a string_view,
        // which push_back would not convert to std::string.
        texts.emplace_back(amount.text);
    }
    return texts;
}

}  // namespace

// The lists are the rule tables' rows in the tables' order, so a listed action always has a rule.
const std::vector<std::string>& actionCatalogue() {
    // Not sorted: the magic actions come last.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> actions;
        // Walks the rules in table order, and that order becomes the order in the drop-down.
        // Moving a rule in its table therefore moves the entry the user sees.
        for (const auto& rule : actionRules()) {
            // Compares the whole text, case included, so the constant must be spelled exactly as
            // in the rule table; with any difference the entry would show up in the list. Rules A,
            // Enhanced Abilities, B give the list A, B. The rule itself stays in its table, so
            // pricing can still find it.
            if (rule.action != kEnhancedAbilities) {
                actions.emplace_back(rule.action);
            }
        }
        // The lambda lets the static be const although it takes a loop to fill. It runs once, on
        // the first call, and the language makes that first run thread-safe.
        return actions;
    }();
    // The reference stays good until the program shuts down, so callers may hold on to it. Rules
    // are not read again after the first call.
    return list;
}

// Both advantage boxes, ad1 and ad2, take this one list, so they offer the same choices and
// nothing here stops the same advantage being picked twice. The list is filled on the first call,
// which avoids depending on the order in which static objects of different source files are set
// up.
const std::vector<std::string>& advantageList() {
    static const std::vector<std::string> list = textsOf(advantageAmounts());
    return list;
}

// Works like advantageList, but on the disadvantage amounts, and feeds dad1 and dad2. A new row in
// that rule table reaches both boxes without a change here.
const std::vector<std::string>& disadvantageList() {
    static const std::vector<std::string> list = textsOf(disadvantageAmounts());
    return list;
}

// lbluseless and lblCost belong to the editor too, and the cards to the view; they are shared labels.
std::vector<ControlSpec> actionEditorControls() {
    // The boxes share a right edge at 4575: action and the disadvantages span 1080 + 3495, while
    // each advantage stops at 3975 to leave room for its range box at 4080 + 495. The option
    // frames begin at 4680 or further right, so a wider box would run under them. The range boxes
    // use a placeholder and have no initial text, whereas cmbLevel really starts with the text
    // "Level", which is not a number; code reading the level has to allow for that. action has
    // index 0 and must be looked up with it.
    return controlRows({
        // clang-format off
        {.name = "action", .index = 0, .kind = ControlKind::ComboBox, .place = {1080, 360, 3495, 315}, .initial = "Select Action", .visible = false, .list = actionCatalogue(), .accessibleName = "Action type"},
        {.name = "cmbLevel", .kind = ControlKind::ComboBox, .place = {3240, 840, 1215, 315}, .initial = "Level", .visible = false, .list = numberList(1, 12), .accessibleName = "Action level"},
        {.name = "txtenter", .kind = ControlKind::TextBox, .place = {1080, 840, 2055, 285}, .visible = false, .accessibleName = "Action detail"},
        {.name = "ad1", .kind = ControlKind::ComboBox, .place = {1080, 1440, 2895, 315}, .initial = "Select Advantage", .visible = false, .list = advantageList(), .accessibleName = "Advantage 1"},
        {.name = "range1", .kind = ControlKind::ComboBox, .place = {4080, 1440, 495, 315}, .visible = false, .list = numberList(1, 9), .placeholder = "Range", .accessibleName = "Range of advantage 1"},
        {.name = "ad2", .kind = ControlKind::ComboBox, .place = {1080, 1920, 2895, 315}, .initial = "Select Advantage", .visible = false, .list = advantageList(), .accessibleName = "Advantage 2"},
        {.name = "range2", .kind = ControlKind::ComboBox, .place = {4080, 1920, 495, 315}, .visible = false, .list = numberList(1, 9), .placeholder = "Range", .accessibleName = "Range of advantage 2"},
        {.name = "dad1", .kind = ControlKind::ComboBox, .place = {1080, 2400, 3495, 315}, .initial = "Select Disadvantage", .visible = false, .list = disadvantageList(), .accessibleName = "Disadvantage 1"},
        {.name = "dad2", .kind = ControlKind::ComboBox, .place = {1080, 2880, 3495, 315}, .initial = "Select Disadvantage", .visible = false, .list = disadvantageList(), .accessibleName = "Disadvantage 2"},
        {.name = "Compile", .kind = ControlKind::CommandButton, .place = {1080, 4320, 2535, 495}, .initial = "Compile Cost of Action", .visible = false},
        {.name = "cmdOK", .kind = ControlKind::CommandButton, .place = {4440, 4920, 1575, 735}, .initial = "Accept Action", .visible = false},
        {.name = "cmdAdd", .kind = ControlKind::CommandButton, .place = {8400, 0, 1575, 855}, .initial = "Add Action", .visible = false},
        {.name = "cmdRemove", .kind = ControlKind::CommandButton, .place = {8400, 960, 1575, 855}, .initial = "Remove Action", .visible = false},
        {.name = "cmdEdit", .kind = ControlKind::CommandButton, .place = {8400, 1920, 1575, 855}, .initial = "Edit Action", .visible = false},
        // clang-format on
    });
}

// Each frame followed by its option controls, placed within the frame.
std::vector<ControlSpec> actionFrameControls() {
    // The frames lie on top of each other, with lefts from 4680 to 4920 and tops of 240 or 360, so
    // showing two at once would make them overlap. Option places count from the frame's corner:
    // Body at 1680, 240 inside astral at 4800, 240 lands at 6480, 480. The tallest frame,
    // Telepathy1, ends at 360 + 4455 = 4815, just above cmdOK at 4920. Its right edge, 4680 + 4815
    // = 9495, passes the 8400 where cmdAdd, cmdRemove and cmdEdit start, so those buttons cannot
    // share the screen with it.
    return controlRows({
        // clang-format off
        {.name = "astral", .index = 0, .kind = ControlKind::Frame, .place = {4800, 240, 3735, 615}, .initial = "Astral Travel", .visible = false},
        optionRow({"Body", 0}, {1680, 240, 1935, 255}),
        optionRow({"Others", 0}, {120, 240, 1575, 255}),
        {.name = "Computers1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Computers", .visible = false},
        optionRow({"comp1"}, {120, 240, 2055, 255}),
        {.name = "Drain1", .kind = ControlKind::Frame, .place = {4800, 240, 3855, 1215}, .initial = "Drain Energy", .visible = false},
        optionRow({"draindeath1"}, {1680, 480, 1695, 375}),
        optionRow({"drainblast1"}, {1680, 120, 2055, 375}),
        optionRow({"Locatedrain1"}, {1680, 840, 1455, 255}),
        optionRow({"drainimprove1"}, {120, 600, 1455, 495}),
        optionRow({"Drainrange1"}, {120, 360, 1575, 255}),
        {.name = "Absorb1", .kind = ControlKind::Frame, .place = {4800, 240, 2535, 615}, .initial = "Enegry Absoption", .visible = false},
        optionRow({"Soundabsorb1"}, {240, 240, 2175, 255}),
        {.name = "Fear1", .kind = ControlKind::Frame, .place = {4800, 240, 1575, 615}, .initial = "Fear", .visible = false},
        optionRow({"fearabsorb1"}, {240, 240, 1215, 255}),
        {.name = "Fireworks1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Fireworks", .visible = false},
        optionRow({"aditionalfire1"}, {120, 240, 2055, 255}),
        {.name = "Flight1", .kind = ControlKind::Frame, .place = {4800, 240, 4695, 1095}, .initial = "Flight", .visible = false},
        optionRow({"flightcarry1"}, {1920, 360, 2655, 375}),
        optionRow({"flightman1"}, {1920, 720, 2175, 255}),
        optionRow({"filghtmax1"}, {120, 720, 2415, 255}),
        optionRow({"flightfit1"}, {120, 360, 1815, 375}),
        {.name = "Forceblast1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Force Blast", .visible = false},
        optionRow({"forceelement1"}, {120, 240, 2055, 255}),
        {.name = "Field1", .kind = ControlKind::Frame, .place = {4800, 240, 2775, 1095}, .initial = "Force Field", .visible = false},
        optionRow({"fieldtelekin1"}, {120, 720, 2295, 195}),
        optionRow({"fieldmagic1"}, {120, 480, 2055, 255}),
        optionRow({"fieldmental1"}, {120, 240, 2535, 255}),
        {.name = "Gene1", .kind = ControlKind::Frame, .place = {4800, 240, 2415, 735}, .initial = "Genetic Engineering", .visible = false},
        optionRow({"grenelab1"}, {120, 480, 2055, 195}),
        optionRow({"geneenhance1"}, {120, 240, 2175, 255}),
        {.name = "heal1", .kind = ControlKind::Frame, .place = {4920, 240, 1815, 975}, .initial = "Healing", .visible = false},
        optionRow({"healmed1"}, {120, 600, 1455, 255}),
        optionRow({"healmutant1"}, {120, 240, 1575, 255}),
        {.name = "masteryelement1", .kind = ControlKind::Frame, .place = {4800, 240, 4695, 2055}, .initial = "Mastery of Element", .visible = false},
        optionRow({"masterelementclose1"}, {120, 1560, 3255, 375}),
        optionRow({"masterelementregen1"}, {2040, 600, 2535, 255}),
        optionRow({"masterelementabsorb1"}, {1920, 360, 2655, 195}),
        optionRow({"masterelemntfield1"}, {2040, 1320, 2535, 255}),
        optionRow({"masterelemtaccumulate1"}, {2400, 960, 1935, 255}),
        optionRow({"masterelemtforce"}, {120, 1320, 2295, 255}),
        optionRow({"masterelemtcreate1"}, {120, 960, 2415, 255}),
        optionRow({"masterelemttransform1"}, {120, 600, 2175, 255}),
        optionRow({"masterelemtimune1"}, {120, 240, 2175, 375}),
        {.name = "mastermag1", .kind = ControlKind::Frame, .place = {4800, 360, 4815, 2295}, .initial = "Mastery of Magnitism", .visible = false},
        optionRow({"mastermagstrength1"}, {120, 1920, 3855, 255}),
        optionRow({"mastermagimune1"}, {120, 240, 1695, 375}),
        optionRow({"mastermagtrans1"}, {120, 600, 2055, 255}),
        optionRow({"mastermagcreate1"}, {120, 960, 2415, 255}),
        optionRow({"mastermagblast1"}, {120, 1320, 1935, 255}),
        optionRow({"mastermagaccumulate1"}, {2640, 960, 1935, 255}),
        optionRow({"mastermagfield1"}, {2040, 1320, 2535, 255}),
        optionRow({"mastermagabsorb1"}, {1920, 360, 2655, 195}),
        optionRow({"mastermagregen1"}, {2160, 600, 2535, 255}),
        optionRow({"mastermagclose1"}, {120, 1560, 3255, 375}),
        {.name = "Masterdeath1", .kind = ControlKind::Frame, .place = {4800, 240, 3255, 1455}, .initial = "Mastery of Death", .visible = false},
        optionRow({"masterdeadresurect1"}, {240, 960, 1935, 255}),
        optionRow({"masterdeadcall1"}, {1680, 600, 1335, 195}),
        optionRow({"masterdeadread1"}, {240, 600, 1815, 255}),
        optionRow({"masterdeathcom1"}, {240, 240, 2295, 375}),
        {.name = "meta1", .kind = ControlKind::Frame, .place = {4800, 240, 3375, 735}, .initial = "Metamorphasis", .visible = false},
        optionRow({"metanew1"}, {240, 240, 2895, 375}),
        {.name = "shrink1", .kind = ControlKind::Frame, .place = {4800, 360, 1695, 735}, .initial = "Shrink", .visible = false},
        optionRow({"shrinkstrength1"}, {120, 240, 1455, 375}),
        {.name = "telekinesis1", .kind = ControlKind::Frame, .place = {4800, 240, 2535, 1335}, .initial = "Telekinesis", .visible = false},
        optionRow({"telekinweaponmod"}, {120, 960, 1575, 255}),
        optionRow({"telekinintel1"}, {120, 600, 2175, 255}),
        optionRow({"telekintelepath1"}, {120, 240, 2295, 255}),
        {.name = "Telepathy1", .kind = ControlKind::Frame, .place = {4680, 360, 4815, 4455}, .initial = "Telepathy", .visible = false},
        optionRow({"telepathynoread"}, {1560, 3480, 1575, 495}),
        optionRow({"tlepathyeye"}, {1680, 2880, 1455, 375}),
        optionRow({"telepathyreflect"}, {1560, 2160, 1815, 375}),
        optionRow({"telepathyastral"}, {1440, 1680, 1695, 495}),
        optionRow({"telepathymentalblock"}, {2280, 1320, 1575, 375}),
        optionRow({"telepathyposses"}, {2280, 960, 1815, 255}),
        optionRow({"telepathymindswap"}, {2760, 600, 1815, 255}),
        optionRow({"telepathydead"}, {1920, 240, 2775, 255}),
        optionRow({"telepathyobject"}, {240, 3960, 2415, 375}),
        optionRow({"telepathypsycho"}, {120, 3600, 1455, 375}),
        optionRow({"telepathypain"}, {120, 3120, 1455, 375}),
        optionRow({"telepathyEmpathy"}, {120, 2760, 1695, 255}),
        optionRow({"telepathyintell"}, {120, 2400, 1815, 375}),
        optionRow({"telepathyrepair"}, {120, 2040, 2055, 375}),
        optionRow({"tlepathybolts"}, {120, 1680, 2295, 375}),
        optionRow({"Telepathycomm"}, {120, 1320, 2535, 375}),
        optionRow({"telpathylink"}, {120, 960, 2655, 375}),
        optionRow({"telepathycontrol"}, {120, 600, 2775, 375}),
        optionRow({"Illusions"}, {120, 240, 1575, 375}),
        {.name = "Teleport1", .kind = ControlKind::Frame, .place = {4680, 240, 5175, 2175}, .initial = "Teleportation", .visible = false},
        optionRow({"telporttime"}, {1800, 1680, 2775, 255}),
        optionRow({"teleportopen"}, {2040, 1320, 2655, 255}),
        optionRow({"teleportnotravel"}, {3000, 960, 1935, 375}),
        optionRow({"telepotportal"}, {1920, 600, 2775, 255}),
        optionRow({"teleporguest"}, {2400, 240, 2415, 255}),
        optionRow({"teleportdimension"}, {120, 1680, 2295, 375}),
        optionRow({"teleportstellar"}, {120, 1320, 2895, 255}),
        optionRow({"Teleportbeen"}, {120, 960, 2895, 255}),
        optionRow({"teleportlimit"}, {120, 600, 2295, 255}),
        optionRow({"teleportrealm"}, {120, 240, 2535, 375}),
        {.name = "whip1", .kind = ControlKind::Frame, .place = {4680, 240, 2175, 855}, .initial = "Tongue/Tail/Tendril Whip", .visible = false},
        optionRow({"tongueweapon"}, {120, 240, 1575, 495}),
        {.name = "MAgic1", .kind = ControlKind::Frame, .place = {4680, 240, 2415, 1215}, .initial = "Master of Magic", .visible = false},
        optionRow({"magicincrease"}, {240, 600, 2055, 375}),
        optionRow({"magigaccumulate"}, {240, 240, 1935, 375}),
        // clang-format on
    });
}

// References to the 21 frames of actionFrameControls, in the same order, without their option
// controls. A frame added to that table but not here is unknown to code that goes through this
// list, for example to hide the frames before showing another one.
const std::vector<ParsedRef>& actionOptionFrames() {
    // Names are written exactly as in the control rows, odd capitals included, as in "MAgic1" and
    // "heal1". Only astral gives an index, because its control row has .index = 0; the others
    // leave it out in both places. Dropping that 0 would make the reference differ from the row.
    static const std::vector<ParsedRef> frames = {
        {"astral", 0},  {"Computers1"},   {"Drain1"}, {"Absorb1"}, {"Fear1"},        {"Fireworks1"},
        {"Flight1"},    {"Forceblast1"},  {"Field1"}, {"Gene1"},   {"heal1"},        {"masteryelement1"},
        {"mastermag1"}, {"Masterdeath1"}, {"meta1"},  {"shrink1"}, {"telekinesis1"}, {"Telepathy1"},
        {"Teleport1"},  {"whip1"},        {"MAgic1"},
    };
    return frames;
}

}  // namespace chargen
