#pragma once

// What assistive technology hears of the window: each control's accessible name and role. A control with
// a caption is named by it; a combo box, a text box or a label without a caption of its own takes the
// readable name of its table row, since the field names beside them are separate labels.

#include <QString>

#include "forms/form_model.h"

namespace chargen::ui {

// The name the control's table row gives it, or empty when its caption names it.
QString accessibleNameFor(const FormModel& model, ControlId id);

// Makes caption labels known to QAccessible as static text named by their caption; once per process.
void installAccessibleCaptionLabels();

}  // namespace chargen::ui
