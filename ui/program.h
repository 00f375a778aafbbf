#pragma once

// The character-creator program as one object: its platform, the main window's model and handlers, and
// the Qt window bound to them, built in that order. Made after the QApplication; shown by show().

#include "forms/form1.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace chargen::ui {

// What the application needs before any window exists: its display name and the font substitutions.
void prepareApplication();

class Program {
  public:
    Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& window() { return window_; }
    void show() { window_.show(); }

  private:
    QtPlatform platform_;
    Form1 form_;
    MainWindow window_;
};

}  // namespace chargen::ui
