#pragma once

// The File and Help menus: New Character, the character files (open, the recent files, save, save as),
// Print, Quit, Help, Handbook and About. Whether the character has changes that are in no file is worked out
// here, and the title says which file the character is in.

#include <filesystem>
#include <string>
#include <vector>

#include "core/character.h"
#include "forms/history.h"
#include "forms/presenter.h"
#include "forms/record_view.h"

namespace chargen {

class FileHelpCommands : public Presenter, public DocumentKeeper {
  public:
    // Open starts a new history, and draws the opened character afresh.
    FileHelpCommands(FormModel& model, Record& record, Platform& platform, ViewBlocks& views,
                     RecordView& recordView, History& history);

    void NewClick();
    void OpenClick();
    // The item-th file of Open Recent, newest first.
    void RecentClick(int item);
    void SaveClick();
    void SaveAsClick();
    void ExportPdfClick();
    void PrintClick();
    void QuitClick();
    void HelpClick();
    void HandbookClick();
    void AboutClick();

    // Opens the file as Open Character does, without a question: for a file named when the program
    // starts. A file that cannot be read leaves the new character as it is, with the message.
    void openAtStart(const std::filesystem::path& path);
    // Asks whether to save changes that are in no file, when there are any, and then whether to discard
    // each character New Character set aside with such changes, the last set aside first. True when the
    // window may close or another character be opened: nothing to save, Discard, or Save and the file
    // was written, and every character set aside discarded.
    bool mayDiscardChanges();
    // Whether the character differs from the one its file holds, or from the one New Character left while
    // it is in no file.
    bool hasUnsavedChanges() const;
    // The title and its modified marker for the character as it is now: the file's name, or Untitled
    // once a character in no file has changes. Runs after every user input that may have changed it.
    void refreshTitle();
    // Undo or redo of New Character: the file the character was in, and what that file holds.
    void restoreDocument(const Document& document) override;

  private:
    Character currentCharacter() const;
    // What New Character does to the window and the record, without setting anything aside: also the
    // window a file opens into.
    void startNewCharacter();
    // Reads the file and, when all of it is sound, puts its character in the window; otherwise says what
    // is wrong and changes nothing. True when the character was opened.
    bool openFile(const std::filesystem::path& path);
    // Writes the character to the file; says why when it could not. True when the file was written.
    bool saveTo(const std::filesystem::path& path);
    // The file the character is now in, as the character stands: nothing unsaved, a title naming it, and
    // the file first in Open Recent.
    void nowInFile(const std::filesystem::path& path);
    // Takes the opened character as the record's, into a window as New Character leaves it: no view open.
    void showOpenedCharacter(const Character& opened);
    void putFirstInRecentFiles(const std::filesystem::path& path);
    // Whether a file may be written at path: it is not there, it is the character's own file, or the user
    // says to replace it.
    bool mayReplace(const std::filesystem::path& path);
    // The name the title and the questions call the character by.
    std::string documentName() const;

    RecordView& recordView_;
    History& history_;
    std::filesystem::path file_;  // empty while the character is in no file
    // The character as its file holds it, or as New Character left it while it is in no file.
    Character saved_;
    // What New Character set aside with changes that are in no file, until a question discards it.
    std::vector<SetAside> setAside_;
};

}  // namespace chargen
