#pragma once

// The main window: its controls as data, the record they show (the character and the editors' inputs),
// and one presenter a view, each handling the events of its own controls. Form1 owns them all, routes
// every event to its handler and, once a command is done, draws the record into the window.

#include <filesystem>

#include "core/character.h"
#include "core/character_state.h"
#include "forms/abilities_view.h"
#include "forms/action_editor.h"
#include "forms/challenges.h"
#include "forms/file_help_commands.h"
#include "forms/form_model.h"
#include "forms/history.h"
#include "forms/identity_view.h"
#include "forms/modifier_editor.h"
#include "forms/platform.h"
#include "forms/record.h"
#include "forms/record_view.h"
#include "forms/sheet_pages.h"
#include "forms/view_blocks.h"

namespace chargen {

class Form1 {
  public:
    explicit Form1(Platform& platform);

    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    FormModel& model() { return model_; }
    const FormModel& model() const { return model_; }
    const CharacterState& state() const { return record_.character.state; }
    // The whole character as the window shows it, and beside it what the editors hold.
    const Character& record() const { return record_.character; }
    const EditorInputs& editorInputs() const { return record_.editors; }

    // A file named when the program starts, opened as Open Character opens it.
    void openAtStart(const std::filesystem::path& path);
    // The close button: asks whether to save changes that are in no file; true when the window may close.
    bool mayClose() { return files_.mayDiscardChanges(); }
    // Whether the character has changes that are in no file.
    bool hasUnsavedChanges() const { return files_.hasUnsavedChanges(); }
    const History& history() const { return history_; }

  private:
    void registerHandlers();
    // What follows every command: the window drawn from the record, the history and the title.
    void commandDone();

    Platform& platform_;
    FormModel model_;
    RecordView recordView_;
    Record record_;
    ViewBlocks views_;
    IdentityView identity_;
    AbilitiesView abilities_;
    ActionEditor actions_;
    ModifierEditor modifiers_;
    Challenges challenges_;
    SheetPages sheet_;
    History history_;
    FileHelpCommands files_;
};

}  // namespace chargen
