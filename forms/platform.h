#pragma once

// What the window's handlers need from the world outside the window. The Qt program implements it with
// real dialogs and a printer; the scenario runner and the tests implement it with a script.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/character.h"

namespace chargen {

// The program's title: the main window's caption and the caption of every message and input box.
inline constexpr std::string_view kProgramTitle = "Character Creation Program";

enum class FileDialogKind { Open, Save, Export };

// What a message box says, which decides its icon: a refusal or a failure warns, the rest only informs.
enum class MessageKind { Warning, Information };

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box with only an OK button. Most of the program's messages refuse something or say
    // what failed, so that is the kind a message is unless it says otherwise. An overrider names the kind
    // without a default of its own: a default binds to the type the call is made through.
    virtual void messageBox(const std::string& text, MessageKind kind = MessageKind::Warning) = 0;
    // A modal input box showing only the prompt; the typed text, or the empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt) = 0;
    // The same box, for a question where an empty answer means something: nullopt on Cancel. A platform
    // that cannot tell Cancel from an empty answer gives the empty text for both.
    virtual std::optional<std::string> inputBoxOrCancel(const std::string& prompt) {
        return inputBox(prompt);
    }
    // Sends an image of the main window's client area, as it is shown now, to the default printer.
    virtual void printMainWindow() = 0;
    // Opens the About box, or leaves it open when it already is.
    virtual void openAbout() = 0;
    // Closes and discards the About box.
    virtual void closeAbout() = 0;
    // Opens the handbook window, or leaves it open when it already is.
    virtual void openHandbook() = 0;
    // Closes the handbook window.
    virtual void closeHandbook() = 0;
    // Closes the main window; the program ends when no window of it is open any more.
    virtual void closeMainWindow() = 0;

    // A file dialog, with the name it suggests (may be empty): the path the user chose, as typed; nullopt
    // when the dialog was cancelled.
    virtual std::optional<std::string> chooseFile(FileDialogKind kind, const std::string& suggested) = 0;
    // A question with these buttons, in order: the caption of the button pressed. Closing the box
    // answers as the last button does.
    virtual std::string ask(const std::string& question, const std::vector<std::string>& buttons) = 0;
    // The files opened or saved last, newest first, as the platform keeps them.
    virtual std::vector<std::string> recentFiles() = 0;
    virtual void setRecentFiles(const std::vector<std::string>& paths) = 0;
    // Writes the character's sheet as a PDF document at path: nullopt when it was written, otherwise why
    // not, in one sentence naming the file.
    virtual std::optional<std::string> exportSheet(const Character& character, const std::string& path) = 0;
    // Whether a file is at path, for the question before one is replaced. A platform that writes no
    // sheet (the scenario runner's headless one) counts the paths it exported to as files too.
    virtual bool fileExists(const std::filesystem::path& path) {
        std::error_code failed;
        return std::filesystem::exists(path, failed);
    }
};

}  // namespace chargen
