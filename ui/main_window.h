#pragma once

// The main window: the client area of a FormModel under a menu bar built from the model's menus. An
// ordinary sizable window; its controls keep their places whatever its size.

#include <QMainWindow>
#include <string_view>

#include "forms/form_model.h"

class QAction;
class QMenu;

namespace chargen::ui {

class FormView;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(FormModel& model, QWidget* parent = nullptr);

    FormView& view() const { return *view_; }

    // The menu command's action and the menu that holds it; nullptr for an unknown command.
    QAction* commandAction(std::string_view command) const;
    QMenu* commandMenu(std::string_view command) const;

  private:
    FormView* view_ = nullptr;
};

}  // namespace chargen::ui
