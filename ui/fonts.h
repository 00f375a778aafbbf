#pragma once

// The control tables name Windows fonts. They are drawn with metric-compatible free fonts, so captions fit
// the boxes they were laid out in.

#include <QFont>

#include "forms/form_model.h"

namespace chargen::ui {

// Liberation Sans for "MS Sans Serif" and "Arial". Call once, before the first window is built.
void installFontSubstitutions();

// The font of a table row: its own when it names one, the window's default otherwise.
QFont fontFor(const FontSpec& named);

}  // namespace chargen::ui
