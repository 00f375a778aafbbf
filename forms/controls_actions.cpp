/*
 * Supplies the action editor's rows, the option frames that go with it and the lists of names its
 * boxes offer. Three cached lists are drawn from the rule tables, and actionEditorControls puts
 * them into its combo boxes, so building the editor also builds any list not yet asked for.
 * actionFrameControls describes the frames together with the options inside them, and
 * actionOptionFrames names those same frames in the same order. The table and the frame list are
 * written out separately, so a frame added, renamed or given an index must be changed in both.
 */
#include <string_view>

#include "core/action_rules.h"
#include "forms/form1_tables.h"
#include "forms/table_helpers.h"

namespace chargen {

namespace {

// Priced when typed, but no entry of the action list.
constexpr std::string_view kEnhancedAbilities = "Enhanced Abilities";

// Takes the text of each amount into a new list, keeping order and duplicates, so position n in
// the result is position n in amounts. An empty input gives an empty list. advantageList and
// disadvantageList use it because their tables are offered whole; actionCatalogue has to leave a
// row out and so has its own loop.
std::vector<std::string> textsOf(const std::vector<Amount>& amounts) {
    std::vector<std::string> texts;
    // The result has exactly one text per amount, so this one reservation is enough and the loop
    // never has to move strings already stored.
    texts.reserve(amounts.size());
    for (const auto& amount : amounts) {
        // Constructs the string in place from amount.text, which also works when the source is a
        // string_view, a type that does not convert to std::string implicitly.
        texts.emplace_back(amount.text);
    }
    // The local vector is elided or moved into the caller's static, so the strings are not copied
    // a second time on the way out.
    return texts;
}

}  // namespace

// The lists are the rule tables' rows in the tables' order, so a listed action always has a rule.
const std::vector<std::string>& actionCatalogue() {
    // Not sorted: the magic actions come last.
    static const std::vector<std::string> list = [] {
        // The lambda runs once, on the first call, and its result initialises the static; later
        // calls skip the work and return the same vector. Filling a local vector first lets the
        // finished list be const.
        std::vector<std::string> actions;
        // The loop adds one entry per rule and neither sorts nor removes duplicates, so an action
        // with two rules would be offered twice. The order the user sees is changed by reordering
        // the rule table, not here.
        for (const auto& rule : actionRules()) {
            // An exact, case-sensitive match on the whole text leaves this rule out while the rest
            // keep their order. Positions after it therefore shift: with rules A, Enhanced
            // Abilities, B the list is A, B, and B stands at 1 in the list but at 2 in the rules.
            // Find a rule by the action's text, not by its position in this list. If the rule's
            // wording changes, kEnhancedAbilities must change with it, or the entry appears in the
            // box.
            if (rule.action != kEnhancedAbilities) {
                actions.emplace_back(rule.action);
            }
        }
        return actions;
    }();
    // The reference stays valid until static objects are destroyed at program exit, so a caller
    // may keep it. The list is a snapshot: a rule table changed after the first call would not
    // show in it.
    return list;
}

// Every advantage amount has an entry here, in table order and with nothing filtered out, so a
// position in this list is also a position in advantageAmounts(). Both advantage boxes of the
// editor, ad1 and ad2, are built from this same list, so each starts out offering the full choice.
const std::vector<std::string>& advantageList() {
    // Filled on the first call and kept. Since C++11 the language makes concurrent first calls
    // wait for a single initialisation, so no lock is needed around it.
    static const std::vector<std::string> list = textsOf(advantageAmounts());
    return list;
}

// The counterpart for dad1 and dad2, taken whole from disadvantageAmounts(), with positions again
// equal in list and table. In the editor a disadvantage has no range box beside it, while each
// advantage is paired with range1 or range2.
const std::vector<std::string>& disadvantageList() {
    // As a function-local static this is filled when first asked for rather than at program start,
    // so it does not depend on the order in which globals elsewhere are initialised.
    static const std::vector<std::string> list = textsOf(disadvantageAmounts());
    return list;
}

// lbluseless and lblCost belong to the editor too, and the cards to the view; they are shared labels.
std::vector<ControlSpec> actionEditorControls() {
    // Every row starts hidden. Most combo boxes open with a prompt such as "Select Action" or
    // "Level", so text read before the user picks may be that prompt and not a rule's name or a
    // number; range1 and range2 have no initial text and show "Range" only as a placeholder. Each
    // range box shares the second place number of its advantage, 1440 or 1920, and begins at 4080,
    // just past the advantage box's end at 1080 + 2895 = 3975. characterIn and showCharacterIn use
    // txtenter for the character's nameBox.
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
    // Frames start hidden but their options are marked visible, so the frame's own flag decides
    // what is seen. Option places count from the frame's corner: Body ends at 1680 + 1935 = 3615,
    // inside astral's width of 3735. The container text must match the frame's name, with the
    // index in brackets where it has one, as in astral(0). The frames start at nearly the same
    // spot, so two shown together would overlap. heal1 holds option buttons, meant for one choice
    // out of a group; the other frames hold check boxes, which combine freely.
    return controlRows({
        // clang-format off
        {.name = "astral", .index = 0, .kind = ControlKind::Frame, .place = {4800, 240, 3735, 615}, .initial = "Astral Travel", .visible = false},
        {.name = "Body", .index = 0, .kind = ControlKind::CheckBox, .container = "astral(0)", .place = {1680, 240, 1935, 255}, .initial = "Body Travels with You", .visible = true},
        {.name = "Others", .index = 0, .kind = ControlKind::CheckBox, .container = "astral(0)", .place = {120, 240, 1575, 255}, .initial = "Can Take Others", .visible = true},
        {.name = "Computers1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Computers", .visible = false},
        {.name = "comp1", .kind = ControlKind::CheckBox, .container = "Computers1", .place = {120, 240, 2055, 255}, .initial = "Can Interface Directly", .visible = true},
        {.name = "Drain1", .kind = ControlKind::Frame, .place = {4800, 240, 3855, 1215}, .initial = "Drain Energy", .visible = false},
        {.name = "draindeath1", .kind = ControlKind::CheckBox, .container = "Drain1", .place = {1680, 480, 1695, 375}, .initial = "Death Factor", .visible = true},
        {.name = "drainblast1", .kind = ControlKind::CheckBox, .container = "Drain1", .place = {1680, 120, 2055, 375}, .initial = "Redirect as Force Blast", .visible = true},
        {.name = "Locatedrain1", .kind = ControlKind::CheckBox, .container = "Drain1", .place = {1680, 840, 1455, 255}, .initial = "Tied to Location", .visible = true},
        {.name = "drainimprove1", .kind = ControlKind::CheckBox, .container = "Drain1", .place = {120, 600, 1455, 495}, .initial = "Improved Drain", .visible = true},
        {.name = "Drainrange1", .kind = ControlKind::CheckBox, .container = "Drain1", .place = {120, 360, 1575, 255}, .initial = "Use at Range 2", .visible = true},
        {.name = "Absorb1", .kind = ControlKind::Frame, .place = {4800, 240, 2535, 615}, .initial = "Enegry Absoption", .visible = false},
        {.name = "Soundabsorb1", .kind = ControlKind::CheckBox, .container = "Absorb1", .place = {240, 240, 2175, 255}, .initial = "Sound/Light Transduction", .visible = true},
        {.name = "Fear1", .kind = ControlKind::Frame, .place = {4800, 240, 1575, 615}, .initial = "Fear", .visible = false},
        {.name = "fearabsorb1", .kind = ControlKind::CheckBox, .container = "Fear1", .place = {240, 240, 1215, 255}, .initial = "Absorb Fear", .visible = true},
        {.name = "Fireworks1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Fireworks", .visible = false},
        {.name = "aditionalfire1", .kind = ControlKind::CheckBox, .container = "Fireworks1", .place = {120, 240, 2055, 255}, .initial = "Aditional Element", .visible = true},
        {.name = "Flight1", .kind = ControlKind::Frame, .place = {4800, 240, 4695, 1095}, .initial = "Flight", .visible = false},
        {.name = "flightcarry1", .kind = ControlKind::CheckBox, .container = "Flight1", .place = {1920, 360, 2655, 375}, .initial = "Speed 2 when carrying someone", .visible = true},
        {.name = "flightman1", .kind = ControlKind::CheckBox, .container = "Flight1", .place = {1920, 720, 2175, 255}, .initial = "Limited Maneuverability", .visible = true},
        {.name = "filghtmax1", .kind = ControlKind::CheckBox, .container = "Flight1", .place = {120, 720, 2415, 255}, .initial = "Maximum speed is 5", .visible = true},
        {.name = "flightfit1", .kind = ControlKind::CheckBox, .container = "Flight1", .place = {120, 360, 1815, 375}, .initial = "Fits with Main Power", .visible = true},
        {.name = "Forceblast1", .kind = ControlKind::Frame, .place = {4800, 240, 2295, 615}, .initial = "Force Blast", .visible = false},
        {.name = "forceelement1", .kind = ControlKind::CheckBox, .container = "Forceblast1", .place = {120, 240, 2055, 255}, .initial = "Aditional Element", .visible = true},
        {.name = "Field1", .kind = ControlKind::Frame, .place = {4800, 240, 2775, 1095}, .initial = "Force Field", .visible = false},
        {.name = "fieldtelekin1", .kind = ControlKind::CheckBox, .container = "Field1", .place = {120, 720, 2295, 195}, .initial = "Bought With Telekinesis", .visible = true},
        {.name = "fieldmagic1", .kind = ControlKind::CheckBox, .container = "Field1", .place = {120, 480, 2055, 255}, .initial = "Effective against magic", .visible = true},
        {.name = "fieldmental1", .kind = ControlKind::CheckBox, .container = "Field1", .place = {120, 240, 2535, 255}, .initial = "Effective against Mental Attcks", .visible = true},
        {.name = "Gene1", .kind = ControlKind::Frame, .place = {4800, 240, 2415, 735}, .initial = "Genetic Engineering", .visible = false},
        {.name = "grenelab1", .kind = ControlKind::CheckBox, .container = "Gene1", .place = {120, 480, 2055, 195}, .initial = "No labratory needed", .visible = true},
        {.name = "geneenhance1", .kind = ControlKind::CheckBox, .container = "Gene1", .place = {120, 240, 2175, 255}, .initial = "Can only Enhance subject", .visible = true},
        {.name = "heal1", .kind = ControlKind::Frame, .place = {4920, 240, 1815, 975}, .initial = "Healing", .visible = false},
        {.name = "healmed1", .kind = ControlKind::OptionButton, .container = "heal1", .place = {120, 600, 1455, 255}, .initial = "Medical", .visible = true},
        {.name = "healmutant1", .kind = ControlKind::OptionButton, .container = "heal1", .place = {120, 240, 1575, 255}, .initial = "Mutant or Magical", .visible = true},
        {.name = "masteryelement1", .kind = ControlKind::Frame, .place = {4800, 240, 4695, 2055}, .initial = "Mastery of Element", .visible = false},
        {.name = "masterelementclose1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {120, 1560, 3255, 375}, .initial = "Combine with Close/Ranged Combat", .visible = true},
        {.name = "masterelementregen1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {2040, 600, 2535, 255}, .initial = "Regenerate when in element", .visible = true},
        {.name = "masterelementabsorb1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {1920, 360, 2655, 195}, .initial = "Absorb Same Element Attacks", .visible = true},
        {.name = "masterelemntfield1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {2040, 1320, 2535, 255}, .initial = "Force Field while using Element", .visible = true},
        {.name = "masterelemtaccumulate1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {2400, 960, 1935, 255}, .initial = "Accumulate Energy", .visible = true},
        {.name = "masterelemtforce", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {120, 1320, 2295, 255}, .initial = "Elemental Force Blast", .visible = true},
        {.name = "masterelemtcreate1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {120, 960, 2415, 255}, .initial = "Create/Manipulate Element", .visible = true},
        {.name = "masterelemttransform1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {120, 600, 2175, 255}, .initial = "Transform into element", .visible = true},
        {.name = "masterelemtimune1", .kind = ControlKind::CheckBox, .container = "masteryelement1", .place = {120, 240, 2175, 375}, .initial = "Imunity to Element", .visible = true},
        {.name = "mastermag1", .kind = ControlKind::Frame, .place = {4800, 360, 4815, 2295}, .initial = "Mastery of Magnitism", .visible = false},
        {.name = "mastermagstrength1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 1920, 3855, 255}, .initial = "Substitute mastery for Strength", .visible = true},
        {.name = "mastermagimune1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 240, 1695, 375}, .initial = "Imunity to Element", .visible = true},
        {.name = "mastermagtrans1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 600, 2055, 255}, .initial = "Transform into element", .visible = true},
        {.name = "mastermagcreate1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 960, 2415, 255}, .initial = "Create/Manipulate Element", .visible = true},
        {.name = "mastermagblast1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 1320, 1935, 255}, .initial = "Elemental Force Blast", .visible = true},
        {.name = "mastermagaccumulate1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {2640, 960, 1935, 255}, .initial = "Accumulate Energy", .visible = true},
        {.name = "mastermagfield1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {2040, 1320, 2535, 255}, .initial = "Force Field while using Element", .visible = true},
        {.name = "mastermagabsorb1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {1920, 360, 2655, 195}, .initial = "Absorb Same Element Attacks", .visible = true},
        {.name = "mastermagregen1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {2160, 600, 2535, 255}, .initial = "Regenerate when in element", .visible = true},
        {.name = "mastermagclose1", .kind = ControlKind::CheckBox, .container = "mastermag1", .place = {120, 1560, 3255, 375}, .initial = "Combine with Close/Ranged Combat", .visible = true},
        {.name = "Masterdeath1", .kind = ControlKind::Frame, .place = {4800, 240, 3255, 1455}, .initial = "Mastery of Death", .visible = false},
        {.name = "masterdeadresurect1", .kind = ControlKind::CheckBox, .container = "Masterdeath1", .place = {240, 960, 1935, 255}, .initial = "Ressurect the Dead", .visible = true},
        {.name = "masterdeadcall1", .kind = ControlKind::CheckBox, .container = "Masterdeath1", .place = {1680, 600, 1335, 195}, .initial = "Call Undead", .visible = true},
        {.name = "masterdeadread1", .kind = ControlKind::CheckBox, .container = "Masterdeath1", .place = {240, 600, 1815, 255}, .initial = "Read Corpses", .visible = true},
        {.name = "masterdeathcom1", .kind = ControlKind::CheckBox, .container = "Masterdeath1", .place = {240, 240, 2295, 375}, .initial = "Comunicate With the Dead", .visible = true},
        {.name = "meta1", .kind = ControlKind::Frame, .place = {4800, 240, 3375, 735}, .initial = "Metamorphasis", .visible = false},
        {.name = "metanew1", .kind = ControlKind::CheckBox, .container = "meta1", .place = {240, 240, 2895, 375}, .initial = "Only New Alternative Form Posible", .visible = true},
        {.name = "shrink1", .kind = ControlKind::Frame, .place = {4800, 360, 1695, 735}, .initial = "Shrink", .visible = false},
        {.name = "shrinkstrength1", .kind = ControlKind::CheckBox, .container = "shrink1", .place = {120, 240, 1455, 375}, .initial = "Insect Strength", .visible = true},
        {.name = "telekinesis1", .kind = ControlKind::Frame, .place = {4800, 240, 2535, 1335}, .initial = "Telekinesis", .visible = false},
        {.name = "telekinweaponmod", .kind = ControlKind::CheckBox, .container = "telekinesis1", .place = {120, 960, 1575, 255}, .initial = "Weapon Modifier", .visible = true},
        {.name = "telekinintel1", .kind = ControlKind::CheckBox, .container = "telekinesis1", .place = {120, 600, 2175, 255}, .initial = "Intelligence Bonus", .visible = true},
        {.name = "telekintelepath1", .kind = ControlKind::CheckBox, .container = "telekinesis1", .place = {120, 240, 2295, 255}, .initial = "Bought Through Telepathy", .visible = true},
        {.name = "Telepathy1", .kind = ControlKind::Frame, .place = {4680, 360, 4815, 4455}, .initial = "Telepathy", .visible = false},
        {.name = "telepathynoread", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {1560, 3480, 1575, 495}, .initial = "Can't Read Minds", .visible = true},
        {.name = "tlepathyeye", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {1680, 2880, 1455, 375}, .initial = "Requires eye contact", .visible = true},
        {.name = "telepathyreflect", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {1560, 2160, 1815, 375}, .initial = "Reflect Mental attacks back", .visible = true},
        {.name = "telepathyastral", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {1440, 1680, 1695, 495}, .initial = "Asteral Projection", .visible = true},
        {.name = "telepathymentalblock", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {2280, 1320, 1575, 375}, .initial = "Mental Block", .visible = true},
        {.name = "telepathyposses", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {2280, 960, 1815, 255}, .initial = "Posses Others", .visible = true},
        {.name = "telepathymindswap", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {2760, 600, 1815, 255}, .initial = "Mind Swap", .visible = true},
        {.name = "telepathydead", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {1920, 240, 2775, 255}, .initial = "Hear Voices of Spirits of the dead", .visible = true},
        {.name = "telepathyobject", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {240, 3960, 2415, 375}, .initial = "Read thoughts from object previously handled", .visible = true},
        {.name = "telepathypsycho", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 3600, 1455, 375}, .initial = "Psychometry", .visible = true},
        {.name = "telepathypain", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 3120, 1455, 375}, .initial = "Generate Pain by Touch", .visible = true},
        {.name = "telepathyEmpathy", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 2760, 1695, 255}, .initial = "Empathy", .visible = true},
        {.name = "telepathyintell", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 2400, 1815, 375}, .initial = "Intelligence Bonus", .visible = true},
        {.name = "telepathyrepair", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 2040, 2055, 375}, .initial = "Repair Minds", .visible = true},
        {.name = "tlepathybolts", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 1680, 2295, 375}, .initial = "Mental Bolts", .visible = true},
        {.name = "Telepathycomm", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 1320, 2535, 375}, .initial = "Telepathic Comunication", .visible = true},
        {.name = "telpathylink", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 960, 2655, 375}, .initial = "Create Links with others", .visible = true},
        {.name = "telepathycontrol", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 600, 2775, 375}, .initial = "Project Thoughts/Control Others", .visible = true},
        {.name = "Illusions", .kind = ControlKind::CheckBox, .container = "Telepathy1", .place = {120, 240, 1575, 375}, .initial = "Create Illusions", .visible = true},
        {.name = "Teleport1", .kind = ControlKind::Frame, .place = {4680, 240, 5175, 2175}, .initial = "Teleportation", .visible = false},
        {.name = "telporttime", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {1800, 1680, 2775, 255}, .initial = "Time Travel", .visible = true},
        {.name = "teleportopen", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {2040, 1320, 2655, 255}, .initial = "Open Portal for Others to return", .visible = true},
        {.name = "teleportnotravel", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {3000, 960, 1935, 375}, .initial = "Do not have to travel to send others", .visible = true},
        {.name = "telepotportal", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {1920, 600, 2775, 255}, .initial = "See through Portal", .visible = true},
        {.name = "teleporguest", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {2400, 240, 2415, 255}, .initial = "Spend 1 red stone per guest", .visible = true},
        {.name = "teleportdimension", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {120, 1680, 2295, 375}, .initial = "Other Dimension", .visible = true},
        {.name = "teleportstellar", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {120, 1320, 2895, 255}, .initial = "Interstellar Distances", .visible = true},
        {.name = "Teleportbeen", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {120, 960, 2895, 255}, .initial = "Only Teleport to places you've been", .visible = true},
        {.name = "teleportlimit", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {120, 600, 2295, 255}, .initial = "Range Limit 3 miles", .visible = true},
        {.name = "teleportrealm", .kind = ControlKind::CheckBox, .container = "Teleport1", .place = {120, 240, 2535, 375}, .initial = "Travel through other Realm", .visible = true},
        {.name = "whip1", .kind = ControlKind::Frame, .place = {4680, 240, 2175, 855}, .initial = "Tongue/Tail/Tendril Whip", .visible = false},
        {.name = "tongueweapon", .kind = ControlKind::CheckBox, .container = "whip1", .place = {120, 240, 1575, 495}, .initial = "Weapon Modifier", .visible = true},
        {.name = "MAgic1", .kind = ControlKind::Frame, .place = {4680, 240, 2415, 1215}, .initial = "Master of Magic", .visible = false},
        {.name = "magicincrease", .kind = ControlKind::CheckBox, .container = "MAgic1", .place = {240, 600, 2055, 375}, .initial = "Increase Action Number", .visible = true},
        {.name = "magigaccumulate", .kind = ControlKind::CheckBox, .container = "MAgic1", .place = {240, 240, 1935, 375}, .initial = "Accumulate Energies", .visible = true},
        // clang-format on
    });
}

// Gives the 21 frames of actionFrameControls as references, in the order their rows appear there.
// The options are left out, since each is tied to its frame by the container text in its own row.
// Nothing compares the two at compile time: a frame left out here still builds and still has its
// controls, but code walking this list would pass over it.
const std::vector<ParsedRef>& actionOptionFrames() {
    // Only astral is given an index, because its row is the only frame row that sets .index, to 0.
    // The others omit it in both places, so adding an index to one of them here, even 0, would no
    // longer say the same as its row. Spelling and capitals, as in MAgic1 or masteryelement1,
    // repeat the names in the rows and have to stay equal to them.
    static const std::vector<ParsedRef> frames = {
        {"astral", 0},  {"Computers1"},   {"Drain1"}, {"Absorb1"}, {"Fear1"},        {"Fireworks1"},
        {"Flight1"},    {"Forceblast1"},  {"Field1"}, {"Gene1"},   {"heal1"},        {"masteryelement1"},
        {"mastermag1"}, {"Masterdeath1"}, {"meta1"},  {"shrink1"}, {"telekinesis1"}, {"Telepathy1"},
        {"Teleport1"},  {"whip1"},        {"MAgic1"},
    };
    // Each call returns the same vector, built once, so callers can hold the reference or compare
    // entries by position between calls.
    return frames;
}

}  // namespace chargen
