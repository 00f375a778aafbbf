#pragma once

// The two pages of the character sheet, from the CAD menu.

#include "forms/presenter.h"

namespace chargen {

class SheetPages : public Presenter {
  public:
    using Presenter::Presenter;

    void page1Click();
    void page2Click();

  private:
    void hideEverythingForSheet();
};

}  // namespace chargen
