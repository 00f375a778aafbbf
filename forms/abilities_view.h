#pragma once

// The Abilities view: the five level lists and the two ability options, priced on every pick or tick.

#include <string>

#include "forms/presenter.h"

namespace chargen {

class AbilitiesView : public Presenter {
  public:
    using Presenter::Presenter;

    // View > Abilities
    void abilitiesClick();
    // The Click of the five level lists and the two option check boxes. A pick or tick that would take
    // the total beyond 16 bits is put back, with the refusal.
    void recomputeAbilities(const std::string& refusal);
};

}  // namespace chargen
