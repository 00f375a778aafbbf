#include "tools/character-script/file_dialog_rule.h"

#include <filesystem>
#include <system_error>

namespace chargen::script {

bool fileDialogRefuses(std::string_view kind, const std::string& typed) {
    if (typed.empty() || typed.back() == '/' || typed.find('"') != std::string::npos) {
        return true;
    }
    // A path the system cannot look at (a name too long, a folder that may not be searched) is no
    // folder and no file here: the program's own checks answer it, or the open dialog's refusal.
    std::error_code failed;
    const std::filesystem::path path(typed);
    if (std::filesystem::is_directory(path, failed)) {
        return true;
    }
    if (kind != "open" || std::filesystem::exists(path, failed)) {
        return false;
    }
    // As Open adds the extension: only to a name that has none.
    return path.has_extension() || !std::filesystem::exists(std::filesystem::path(typed + ".kchar"), failed);
}

}  // namespace chargen::script
