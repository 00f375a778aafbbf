#include "forms/splash_form.h"

#include "forms/form1_tables.h"

namespace chargen {

std::unique_ptr<FormModel> makeSplashForm(Platform& platform) {
    auto form = std::make_unique<FormModel>(splashWindow(), splashControls());
    // Every control of the box lies in Frame1, so every control closes it; the margin around the frame
    // is no control and does nothing.
    for (ControlId id = 0; id < form->controlCount(); ++id) {
        const auto& c = form->control(id);
        form->onClick({c.name, c.index}, [&platform] { platform.closeAbout(); });
    }
    form->onKeyPress([&platform] { platform.closeAbout(); });
    return form;
}

}  // namespace chargen
