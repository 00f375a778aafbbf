#pragma once

// The Info view: the hero's identity boxes, and the challenge buttons under them.

#include "forms/presenter.h"

namespace chargen {

class IdentityView : public Presenter {
  public:
    using Presenter::Presenter;

    // View > Info
    void infoClick();
};

}  // namespace chargen
