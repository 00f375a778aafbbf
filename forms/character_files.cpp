// The character files: Open Character, Open Recent, Save Character and Save Character As, the question
// before unsaved changes would be lost, the title naming the file, and Export Sheet as PDF.

#include <algorithm>
#include <system_error>

#include "core/stones.h"
#include "files/character_file.h"
#include "files/export_target.h"
#include "forms/file_help_commands.h"
#include "sheet/character_sheet.h"

namespace chargen {

namespace {

constexpr std::size_t kRecentFiles = 8;

// A name typed without an extension is the name of a character file.
std::filesystem::path withCharacterExtension(const std::string& typed) {
    std::filesystem::path path(typed);
    if (!path.has_extension()) {
        path += ".kchar";
    }
    return path;
}

// Paths are kept whole, so a recent file opens whatever the working folder is then.
std::filesystem::path wholePath(const std::filesystem::path& path) {
    std::error_code failed;
    auto whole = std::filesystem::absolute(path, failed);
    return failed ? path : whole.lexically_normal();
}

// A path inside the working folder as it is taken from there, any other as it is: the same path whether a
// dialog gave it whole or as typed.
std::string shownPath(const std::filesystem::path& path) {
    std::error_code failed;
    const auto here = std::filesystem::current_path(failed);
    if (failed || !path.is_absolute()) {
        return path.string();
    }
    const auto inside = path.lexically_normal().lexically_relative(here);
    return inside.empty() || *inside.begin() == ".." ? path.string() : inside.string();
}

// Qt's titles show "[*]" as the modified marker; a file whose name holds those three characters is
// shown by its name all the same, "[*][*]" being how a title writes them.
std::string titleText(std::string name) {
    constexpr std::string_view kMarker = "[*]";
    for (auto at = name.find(kMarker); at != std::string::npos;
         at = name.find(kMarker, at + 2 * kMarker.size())) {
        name.insert(at, kMarker);
    }
    return name;
}

// The hero's name as a file's: a slash or backslash would name a folder and becomes "-"; what a file name
// cannot hold on some system (":*?\"<>|", the control characters) goes; blanks and dots at the ends go.
// "Character" when nothing is left.
std::string fileNameFor(std::string_view hero) {
    std::string name;
    for (const char c : hero) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') {
            name += '-';
        } else if (byte >= 0x20 && byte != 0x7F &&
                   std::string_view(":*?\"<>|").find(c) == std::string_view::npos) {
            name += c;
        }
    }
    const auto first = name.find_first_not_of(" .");
    if (first == std::string::npos) {
        return "Character";
    }
    return name.substr(first, name.find_last_not_of(" .") - first + 1);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code failed;
    return std::filesystem::equivalent(a, b, failed) && !failed;
}

}  // namespace

FileHelpCommands::FileHelpCommands(FormModel& model, Record& record, Platform& platform, ViewBlocks& views,
                                   RecordView& recordView, History& history)
    : Presenter(model, record, platform, views),
      recordView_(recordView),
      history_(history),
      saved_(withoutWorkingFields(record.character)) {}

Character FileHelpCommands::currentCharacter() const {
    return withoutWorkingFields(character_);
}

std::string FileHelpCommands::documentName() const {
    return file_.empty() ? "Untitled" : file_.filename().string();
}

bool FileHelpCommands::hasUnsavedChanges() const {
    return !sameFiledCharacter(character_, saved_);
}

void FileHelpCommands::refreshTitle() {
    const std::string& caption = model_.window().caption;
    const bool changed = hasUnsavedChanges();
    if (file_.empty() && !changed) {
        // A character in no file that nothing was done to yet: the window's own caption, as it opened.
        model_.setTitle(caption, false);
        return;
    }
    model_.setTitle(titleText(documentName()) + "[*] - " + caption, changed);
}

void FileHelpCommands::restoreDocument(const Document& document) {
    file_ = document.file;
    saved_ = document.saved;
    setAside_ = document.setAside;
    refreshTitle();
}

bool FileHelpCommands::mayDiscardChanges() {
    refreshTitle();
    if (hasUnsavedChanges()) {
        const auto answer =
            platform_.ask("Save changes to " + documentName() + "?", {"Save", "Discard", "Cancel"});
        if (answer == "Save") {
            SaveClick();
            if (hasUnsavedChanges()) {
                return false;  // the save was cancelled or failed
            }
        } else if (answer != "Discard") {
            return false;
        }
    }
    while (!setAside_.empty()) {
        const auto answer = platform_.ask(setAside_.back().name +
                                              ", set aside by New Character, has changes that are in no "
                                              "file. Discard them?",
                                          {"Discard", "Cancel"});
        if (answer != "Discard") {
            return false;
        }
        setAside_.pop_back();
    }
    return true;
}

void FileHelpCommands::OpenClick() {
    if (!mayDiscardChanges()) {
        return;
    }
    const auto typed = platform_.chooseFile(FileDialogKind::Open, "");
    if (!typed) {
        return;
    }
    // A file named as typed is the one meant, extension or none; only a name that names no file is taken
    // as a character's name without its extension.
    std::error_code failed;
    const std::filesystem::path asTyped(*typed);
    openFile(std::filesystem::exists(asTyped, failed) ? asTyped : withCharacterExtension(*typed));
}

void FileHelpCommands::RecentClick(int item) {
    const auto recent = platform_.recentFiles();
    if (item < 1 || static_cast<std::size_t>(item) > recent.size()) {
        return;
    }
    if (mayDiscardChanges()) {
        openFile(recent[static_cast<std::size_t>(item) - 1]);
    }
}

void FileHelpCommands::openAtStart(const std::filesystem::path& path) {
    openFile(path);
}

bool FileHelpCommands::openFile(const std::filesystem::path& path) {
    auto read = readCharacterFile(path);
    if (!read.character) {
        platform_.messageBox(read.problem);
        return false;
    }
    showOpenedCharacter(*read.character);
    nowInFile(path);
    // Another character: nothing before it can be undone.
    history_.clear();
    return true;
}

void FileHelpCommands::showOpenedCharacter(const Character& opened) {
    // The window as it opened, then New Character: whatever this session showed or hid before (a card
    // box, the last sheet page's text) is gone, so a file opens into the same window in any session.
    model_.restoreStart();
    recordView_.forgetShown();
    startNewCharacter();

    // The editors' working fields and inputs stay as New Character leaves them; the file holds the rest.
    const WorkingFields working = state_;
    character_ = opened;
    static_cast<WorkingFields&>(state_) = working;
    recordView_.binding().agree(record_);
    // Either Luck choice shows "Balance" and "Backfire", as picking it did.
    for (const auto* luck : {"optgood", "optbad", "Luckbalance", "LuckBackfire"}) {
        if (character_.options.isSet({luck})) {
            model_.show("Luckbalance");
            model_.show("LuckBackfire");
        }
    }
    // The abilities' cost labels show the prices once the abilities were priced.
    const std::pair<const char*, std::int16_t> labels[] = {
        {"lblintcost", state_.intelligenceCost}, {"lblstrengthcost", state_.strengthCost},
        {"lblagilitycost", state_.agilityCost},  {"lblspeedcost", state_.speedCost},
        {"lbldurcost", state_.durabilityCost},
    };
    const bool priced =
        std::any_of(std::begin(labels), std::end(labels), [](const auto& l) { return l.second != 0; });
    for (const auto& [label, cost] : labels) {
        model_.setCaption(label, priced ? formatAbilityStones(cost) : "");
    }
}

void FileHelpCommands::SaveClick() {
    if (file_.empty()) {
        SaveAsClick();
        return;
    }
    if (saveTo(file_)) {
        nowInFile(file_);
    }
}

void FileHelpCommands::SaveAsClick() {
    // The dialog suggests the character's file, or the hero's name as one.
    const auto typed = platform_.chooseFile(
        FileDialogKind::Save,
        file_.empty() ? fileNameFor(character_.identity.name) + ".kchar" : file_.filename().string());
    if (!typed) {
        return;
    }
    const auto path = withCharacterExtension(*typed);
    if (mayReplace(path) && saveTo(path)) {
        nowInFile(path);
    }
}

bool FileHelpCommands::mayReplace(const std::filesystem::path& path) {
    if (!platform_.fileExists(path) || sameFile(path, file_)) {
        return true;
    }
    const auto answer = platform_.ask(
        path.filename().string() + " already exists. Do you want to replace it?", {"Replace", "Cancel"});
    return answer == "Replace";
}

void FileHelpCommands::ExportPdfClick() {
    // The dialog suggests the character's file name, or the hero's, as a PDF.
    const std::string suggested =
        fileNameFor(file_.empty() ? character_.identity.name : file_.stem().string());
    const auto typed = platform_.chooseFile(FileDialogKind::Export, suggested + ".pdf");
    if (!typed) {
        return;
    }
    std::filesystem::path path(*typed);
    if (!path.has_extension()) {
        path += ".pdf";
    }
    // Refused before the question: no answer to it may put the sheet there.
    if (const auto refused = whyNotExportTo(shownPath(path))) {
        platform_.messageBox(*refused);
        return;
    }
    if (!mayReplace(path)) {
        return;
    }
    if (const auto problem = platform_.exportSheet(currentCharacter(), shownPath(path))) {
        platform_.messageBox(*problem);
    }
}

bool FileHelpCommands::saveTo(const std::filesystem::path& path) {
    // A file keeps no working field, so the character is written as it stands.
    if (const auto problem = saveCharacterFile(path, character_)) {
        platform_.messageBox(*problem);
        return false;
    }
    return true;
}

void FileHelpCommands::nowInFile(const std::filesystem::path& path) {
    file_ = wholePath(path);
    saved_ = currentCharacter();
    putFirstInRecentFiles(file_);
    refreshTitle();
}

void FileHelpCommands::putFirstInRecentFiles(const std::filesystem::path& path) {
    auto recent = platform_.recentFiles();
    const std::string entry = path.string();
    recent.erase(std::remove(recent.begin(), recent.end(), entry), recent.end());
    recent.insert(recent.begin(), entry);
    if (recent.size() > kRecentFiles) {
        recent.resize(kRecentFiles);
    }
    platform_.setRecentFiles(recent);
}

}  // namespace chargen
