#include "ui/program.h"

#include <QApplication>

#include "ui/fonts.h"

namespace chargen::ui {

void prepareApplication() {
    // The About box has no caption; its title bar then shows the program's name rather than the file's.
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size())));
    installFontSubstitutions();
}

Program::Program() : form_(platform_), window_(form_.model()) {
    platform_.setMainWindow(&window_);
}

}  // namespace chargen::ui
