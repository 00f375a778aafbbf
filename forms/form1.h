#pragma once

// The main window: its controls as data, the character record, and one presenter a view, each handling
// the events of its own controls. Form1 owns them all and routes every event to its handler.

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
    const CharacterState& state() const { return state_; }
    // The whole character: the record of prices and slots with what the user has typed, picked and
    // ticked in the window's boxes, gathered from them as they stand.
    Character record() const;

    // A file named when the program starts, opened as Open Character opens it.
    void openAtStart(const std::filesystem::path& path) { files_.openAtStart(path); }
    // The close button: asks whether to save changes that are in no file; true when the window may close.
    bool mayClose() { return files_.mayDiscardChanges(); }
    // Whether the character has changes that are in no file.
    bool hasUnsavedChanges() const { return files_.hasUnsavedChanges(); }
    const History& history() const { return history_; }

  private:
    void registerHandlers();

    Platform& platform_;
    FormModel model_;
    CharacterState state_;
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
