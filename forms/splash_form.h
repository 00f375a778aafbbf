#pragma once

// The About box: a second window that any click on its frame or the controls inside it, and any key,
// closes and discards.

#include <memory>

#include "forms/form_model.h"
#include "forms/platform.h"

namespace chargen {

std::unique_ptr<FormModel> makeSplashForm(Platform& platform);

}  // namespace chargen
