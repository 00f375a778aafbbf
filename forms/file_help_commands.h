#pragma once

// The File and Help menus.

#include "forms/action_editor.h"
#include "forms/challenges.h"
#include "forms/modifier_editor.h"
#include "forms/presenter.h"

namespace chargen {

class FileHelpCommands : public Presenter {
  public:
    // New Character frees every slot through the presenter that owns it.
    FileHelpCommands(FormModel& model, CharacterState& state, Platform& platform, ViewBlocks& views,
                     ActionEditor& actions, ModifierEditor& modifiers, Challenges& challenges)
        : Presenter(model, state, platform, views),
          actions_(actions),
          modifiers_(modifiers),
          challenges_(challenges) {}

    void NewClick();
    void PrintClick();
    void QuitClick();
    void HelpClick();
    void AboutClick();

  private:
    ActionEditor& actions_;
    ModifierEditor& modifiers_;
    Challenges& challenges_;
};

}  // namespace chargen
