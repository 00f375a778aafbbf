#pragma once

// The seam between the scenario player and the program it drives. The player parses a scenario, checks
// each command against what the driver reads back (does the control exist, is it shown, is the text an
// item of the list) and only then asks the driver to act. The headless driver acts on the window model;
// the GUI driver acts on the real Qt widgets through Qt's input events and reads every value back from
// the widgets. Both report what the program does through an EventSink.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/character.h"
#include "core/character_state.h"
#include "forms/form_model.h"

namespace chargen::script {

inline constexpr std::string_view kMainWindow = "Form1";
inline constexpr std::string_view kAboutWindow = "frmSplash";
// The handbook: a window with no controls of a window model, only open or not.
inline constexpr std::string_view kHandbookWindow = "frmHandbook";

// One control as the user sees it.
struct ControlReading {
    std::string ref;  // as the scenario names it: "lblCost", "actionbox(3)", "frmSplash.Label1"
    ControlKind kind = ControlKind::Label;
    bool visible = false;  // its own Visible
    bool shown = false;    // drawn: its own Visible, every frame around it, and its window open
    std::string caption;
    std::string text;
    int value = 0;
    std::string container;  // "Form1", "astral(0)", "frmSplash", "frmSplash.Frame1"
    Twips place;
    std::vector<std::string> list;
};

// What the program does that a scenario sees, reported as it happens.
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void messageShown(const std::string& text, const std::string& title) = 0;
    // An input box came up: the queued answer to type and press OK with, "" for a queued Cancel (see
    // cancelled), or nullopt when nothing is queued; the player then stops with a scenario error and the
    // driver dismisses the box with Cancel.
    struct Answer {
        std::string text;
        bool cancelled = false;
    };
    virtual std::optional<Answer> inputRequested(const std::string& prompt) = 0;
    virtual void windowOpened(std::string_view window) = 0;
    virtual void windowClosed(std::string_view window) = 0;
    virtual void printed(std::string_view window) = 0;
    // The sheet was exported to the path.
    virtual void exported(const std::string& path) = 0;
    // A file dialog came up, of the kind "open", "save" or "export": the queued path to type and accept,
    // or cancelled for a queued cancel; nullopt when what is queued does not fit or is a path the dialog
    // does not take (the player then stops with a scenario error, and the driver cancels the dialog).
    struct FileChoice {
        std::string path;
        bool cancelled = false;
    };
    virtual std::optional<FileChoice> fileRequested(std::string_view kind) = 0;
    // A question with several buttons came up: the caption of the queued button to press; nullopt when
    // what is queued does not fit, and the driver presses the last button.
    virtual std::optional<std::string> questionAsked(const std::string& question, const std::string& title,
                                                     const std::vector<std::string>& buttons) = 0;
    // The driver could not do what the scenario asked of a dialog (the file dialog did not take a path):
    // the player stops with this scenario error once the command returns.
    virtual void dialogRefused(const std::string& why) = 0;
    // The last window closed.
    virtual void programExited() = 0;
};

class Driver {
  public:
    virtual ~Driver() = default;

    virtual bool isOpen(std::string_view window) const = 0;

    // nullopt when the window is not open or has no such control.
    virtual std::optional<ControlReading> read(std::string_view window, const ParsedRef& ref) = 0;
    // Every control of an open window, in the order of its control table.
    virtual std::vector<ControlReading> readAll(std::string_view window) = 0;
    virtual const CharacterState& state() const = 0;
    // The whole character as the main window holds it now.
    virtual Character record() const = 0;

    // The main window's menu, for checking command names and shortcuts.
    virtual const std::vector<MenuSpec>& menus() const = 0;
    // How many items a menu command with numbered items has now (the recent files).
    virtual int itemCount(std::string_view command) = 0;
    // The main window's title as it is shown, the modified marker included.
    virtual std::string title() const = 0;

    // Acting. The player has already checked that the window is open, the control exists, has the right
    // kind and is shown, and that a picked text is an item of the list.
    virtual void chooseMenu(std::string_view command) = 0;
    // The item-th item, from 1, of a menu command with numbered items.
    virtual void chooseMenuItem(std::string_view command, int item) = 0;
    virtual void pressShortcut(std::string_view shortcut) = 0;
    virtual void click(std::string_view window, const ParsedRef& ref) = 0;
    virtual void pick(std::string_view window, const ParsedRef& ref, const std::string& item) = 0;
    virtual void type(std::string_view window, const ParsedRef& ref, const std::string& text) = 0;
    virtual void tick(std::string_view window, const ParsedRef& ref) = 0;
    virtual void select(std::string_view window, const ParsedRef& ref) = 0;
    // The key that types this one character, pressed while the window has the focus.
    virtual void pressKey(std::string_view window, const std::string& character) = 0;
    // The window's own close button.
    virtual void closeWindow(std::string_view window) = 0;
    // The items of the control's context menu, opened by a right click and closed again with nothing
    // chosen; empty when it opens none.
    virtual std::vector<std::string> contextItems(std::string_view window, const ParsedRef& ref) = 0;
    // A right click on the control and the item chosen from its context menu.
    virtual void chooseContextItem(std::string_view window, const ParsedRef& ref,
                                   const std::string& item) = 0;
};

}  // namespace chargen::script
