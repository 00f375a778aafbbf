#pragma once

// The challenges, managed from the Info view: the challenge list with its value lists and name box, and
// the Add, Accept, Edit and Remove buttons.

#include <string>

#include "forms/presenter.h"

namespace chargen {

class Challenges : public Presenter {
  public:
    using Presenter::Presenter;

    void cmbChallenge1Click();
    void cmdAcceptChalClick();
    void cmdaddChalClick();
    void cmdEditChalClick();
    void cmdRemoveChalClick();
    // What Edit does once the user has answered which slot: the card's context menu answers for the user.
    void editFromAnswer(std::string answer);
    // What Remove does to the slot it frees; the card's context menu frees its own.
    void removeSlot(int slot);

  private:
    void showChallengeInputs();
};

}  // namespace chargen
