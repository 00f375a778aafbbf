// The File and Help menus, apart from New Character (new_character.cpp) and the character files
// (character_files.cpp).

#include "forms/file_help_commands.h"

namespace chargen {

void FileHelpCommands::PrintClick() {
    platform_.printMainWindow();
}

void FileHelpCommands::QuitClick() {
    if (mayDiscardChanges()) {
        platform_.closeMainWindow();
    }
}

void FileHelpCommands::HelpClick() {
    platform_.messageBox(
        "To start go to info under the view menu\r\n"
        "Then proceed through abilities, actions, and modifiers\r\n"
        "Click on the CAD buttons for a full CAD",
        MessageKind::Information);
}

void FileHelpCommands::HandbookClick() {
    platform_.openHandbook();
}

void FileHelpCommands::AboutClick() {
    platform_.openAbout();
}

}  // namespace chargen
