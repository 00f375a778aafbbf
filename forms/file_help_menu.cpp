// The File and Help menus, apart from New Character (new_character.cpp).

#include "forms/form1.h"

namespace chargen {

void Form1::PrintClick() {
    platform_.printMainWindow();
}

void Form1::QuitClick() {
    platform_.closeMainWindow();
}

void Form1::HelpClick() {
    platform_.messageBox(
        "To start go to info under the view menu\r\n"
        "Then proceed through abilities, actions, and modifiers\r\n"
        "Click on the CAD buttons for a full CAD");
}

void Form1::AboutClick() {
    platform_.openAbout();
}

}  // namespace chargen
