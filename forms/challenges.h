#pragma once

// The challenges, managed from the Info view: the challenge list with its value lists and name box, and
// the Add, Accept, Edit and Remove buttons.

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

  private:
    void showChallengeInputs();
};

}  // namespace chargen
