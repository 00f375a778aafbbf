#pragma once

// The main window: the client area of a FormModel under a menu bar built from the model's menus. An
// ordinary sizable window; its controls keep their places whatever its size, and the client area scrolls
// when the window is smaller than it. It opens no larger than the screen.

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

    // The client area, whole, whether or not all of it is scrolled into the window.
    FormView& view() const { return *view_; }

    // The client area's size under the menu bar.
    QSize sizeHint() const override;

    // The menu command's action and the menu that holds it; nullptr for an unknown command.
    QAction* commandAction(std::string_view command) const;
    QMenu* commandMenu(std::string_view command) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fitToScreen();

    FormView* view_ = nullptr;
    bool fittedToScreen_ = false;
};

}  // namespace chargen::ui
