/*
 * Supplies the fixed data from which the main window and the splash window are built: sizes and
 * captions, menus, and rows of controls. form1Controls joins the tables of the separate views into
 * one vector, and splashControls writes its rows out in place. FormModel reads rows in order, so a
 * frame's row must stand before the rows that lie in it. Command and control names are also the
 * keys under which Form1 registers its handlers.
 */
#include "forms/form1_tables.h"

#include <iterator>

namespace chargen {

namespace {

// The font every control of both windows uses unless its row names another.
const FontSpec kDefaultFont{"MS Sans Serif", 8, false};

}  // namespace

// Leaves the rows behind the span moved from, so the caller must not read them again. controlRows
// accepts only an rvalue array, which suits this.
std::vector<ControlSpec> movedRows(std::span<ControlSpec> rows) {
    return std::vector<ControlSpec>(std::make_move_iterator(rows.begin()),
                                    std::make_move_iterator(rows.end()));
}

// Sizes are in twips, 1440 to the inch. At 96 pixels an inch a pixel is 15 twips, so 11880 by 8310
// makes 792 by 554 pixels. FormModel also takes the caption as the title until setTitle is called.
WindowSpec form1Window() {
    return {.name = "Form1",
            .caption = "Character Creation Program",
            .clientWidth = 11880,
            .clientHeight = 8310,
            .defaultFont = kDefaultFont,
            .dialog = false};
}

// Command names must be unique over all the menus, since FormModel looks them up by name alone.
// "Help" as a menu's caption does not clash with the command "Help", because only commands are
// searched. Undo and Redo start disabled, and userChoose ignores a disabled command, so they do
// nothing until setMenuCommand enables them.
std::vector<MenuSpec> form1Menus() {
    return {
        {"f",
         "File",
         {{"New", "New Character", "F2"},
          {"Open", "Open Character...", "Ctrl+O", true},
          {"Recent", "Open Recent", "", false, true},
          {"Save", "Save Character", "Ctrl+S", true},
          {"SaveAs", "Save Character As...", "Ctrl+Shift+S"},
          {"ExportPdf", "Export Sheet as PDF...", ""},
          {"Print", "Print", "Ctrl+P", true},
          {"Quit", "Quit", "Ctrl+Q", true}}},
        // Named by the step they would take back or do again ("Undo Accept Action") once there is one.
        {"e",
         "Edit",
         {{.name = "Undo", .caption = "Undo", .shortcut = "Ctrl+Z", .enabled = false},
          {.name = "Redo",
           .caption = "Redo",
           .shortcut = "Ctrl+Shift+Z",
           .otherShortcut = "Ctrl+Y",
           .enabled = false},
          {.name = "Budget", .caption = "Stone Budget..."}}},
        {"v",
         "View",
         {{"info", "Info", ""},
          {"abilities", "Abilities", ""},
          {"Actions", "Actions", ""},
          {"mods", "Modifiers", ""}}},
        {"c", "CAD", {{"page1", "CAD page 1", ""}, {"page2", "CAD page 2", ""}}},
        {"H", "Help", {{"Help", "Help", ""}, {"About", "About", ""}, {"Handbook", "Handbook", "F1"}}},
    };
}

// A control's id is its position in this sequence, so moving a table or inserting a row renumbers
// the controls after it. Name and index together must be unique across all eight tables, or
// FormModel throws.
std::vector<ControlSpec> form1Controls() {
    std::vector<ControlSpec> parts[] = {
        sharedControls(),      infoControls(),           abilityControls(),       actionEditorControls(),
        actionFrameControls(), modifierEditorControls(), modifierFrameControls(), challengeControls()};
    // Counting first lets one reservation hold all the rows, so no later insert has to move those
    // already placed.
    std::size_t total = 0;
    for (const auto& part : parts) {
        total += part.size();
    }
    std::vector<ControlSpec> all;
    all.reserve(total);
    for (auto& part : parts) {
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return all;
}

// At 15 twips a pixel this is 526 by 287 pixels. The empty caption makes the model's title start
// empty too.
WindowSpec splashWindow() {
    return {.name = "frmSplash",
            .caption = "",
            .clientWidth = 7890,
            .clientHeight = 4305,
            .defaultFont = kDefaultFont,
            .dialog = true};
}

// Frame1 comes first because the other rows name it as their container, and FormModel accepts only
// a frame it has already met. The labels and the image count as shown only while Frame1 is visible
// as well.
std::vector<ControlSpec> splashControls() {
    const FontSpec title{"Arial", 15.75, true};
    return controlRows({
        {.name = "Frame1", .kind = ControlKind::Frame, .place = {150, 120, 7545, 4050}, .visible = true},
        {.name = "lblProductName",
         .kind = ControlKind::Label,
         .container = "Frame1",
         .place = {3000, 900, 3345, 360},
         .initial = "Korvath RPG Character",
         .visible = true,
         .font = title,
         .autoSize = true},
        {.name = "Label1",
         .kind = ControlKind::Label,
         .container = "Frame1",
         .place = {3240, 1320, 2895, 495},
         .initial = "Creation Program",
         .visible = true,
         .font = title},
        {.name = "lblVersion",
         .kind = ControlKind::Label,
         .container = "Frame1",
         .place = {5580, 2700, 1275, 285},
         .initial = "Version 1.5",
         .visible = true,
         .font = {"Arial", 12, true},
         .alignment = Alignment::Right,
         .autoSize = true},
        {.name = "imgLogo",
         .kind = ControlKind::Image,
         .container = "Frame1",
         .place = {360, 795, 2295, 1305},
         .visible = true,
         .picture = "logo",
         .accessibleName = "Logo"},
        {.name = "Label3",
         .kind = ControlKind::Label,
         .container = "Frame1",
         .place = {2880, 2160, 4215, 255},
         .initial = "Made by the Korvath table-top workshop",
         .visible = true,
         .font = {"MS Sans Serif", 9.75, true}},
        {.name = "Label2",
         .kind = ControlKind::Label,
         .container = "Frame1",
         .place = {480, 2640, 2775, 1095},
         .initial =
             "With thanks to every player who priced a hero in stones at our table and told us where the "
             "sums went wrong.",
         .visible = true},
    });
}

}  // namespace chargen
