#pragma once

// What the window's handlers need from the world outside the window. The Qt program implements it with
// real dialogs and a printer; the scenario runner and the tests implement it with a script.

#include <string>
#include <string_view>

namespace chargen {

// The program's title: the main window's caption and the caption of every message and input box.
inline constexpr std::string_view kProgramTitle = "Character Creation Program";

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box with only an OK button.
    virtual void messageBox(const std::string& text) = 0;
    // A modal input box showing only the prompt; the typed text, or the empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt) = 0;
    // Sends an image of the main window's client area, as it is shown now, to the default printer.
    virtual void printMainWindow() = 0;
    // Opens the About box, or leaves it open when it already is.
    virtual void openAbout() = 0;
    // Closes and discards the About box.
    virtual void closeAbout() = 0;
    // Closes the main window; the program ends when no window of it is open any more.
    virtual void closeMainWindow() = 0;
};

}  // namespace chargen
