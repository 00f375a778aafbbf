// The Info view. Its boxes need no handler: what is typed goes into the record's identity, which the
// sheet is written from.

#include "forms/identity_view.h"

namespace chargen {

void IdentityView::infoClick() {
    views_.applyViewCommonBlocks();
    views_.hideAbilitiesView();
    views_.showInfoView();
    for (const auto* name : {"cmdaddChal", "cmdRemoveChal", "cmdEditChal"}) {
        model_.show(name);
    }
    model_.hide("lblCost");
    model_.setCaption("lblCost", "");
}

}  // namespace chargen
