#pragma once

// What the program's file dialogs refuse, as both modes of the runner hold them to it: headless has no
// dialog to ask, and in --gui the dialog is only given paths it takes, so the two cannot part.

#include <string>
#include <string_view>

namespace chargen::script {

// Whether the file dialog of the kind ("open", "save" or "export") keeps the typed name rather than
// handing it to the program: the name is empty, ends in "/", holds a '"' (the dialog's list of several
// names) or names a folder (the dialog enters it); or, in the open dialog, neither the name as typed nor
// the name with ".kchar" added names a file. A relative name is the working folder's, where the dialogs
// start in a run.
bool fileDialogRefuses(std::string_view kind, const std::string& typed);

}  // namespace chargen::script
