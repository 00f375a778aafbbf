#pragma once

// The main window: the client area of a FormModel under a menu bar built from the model's menus. An
// ordinary sizable window; its controls keep their places whatever its size, and the client area scrolls
// when the window is smaller than it. It opens no larger than the screen. Its title is the model's, and
// its close button asks first whether it may close.

#include <QMainWindow>
#include <QStringList>
#include <functional>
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

    // What a submenu of numbered items lists (the recent files), and what its "Clear List" does.
    void setNumberedItems(std::function<QStringList()> items, std::function<void()> clear) {
        numberedItems_ = std::move(items);
        clearNumberedItems_ = std::move(clear);
    }
    // Asked when the close button is pressed: false keeps the window open.
    void setCloseQuestion(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
    // Closes the window without the close question, which the caller has asked already.
    void closeWithoutQuestion();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void fitToScreen();
    void fillNumberedItems(QMenu* submenu, FormModel& model, const std::string& command);

    FormView* view_ = nullptr;
    bool fittedToScreen_ = false;
    std::function<QStringList()> numberedItems_;
    std::function<void()> clearNumberedItems_;
    std::function<bool()> mayClose_;
    bool closeAsked_ = false;
};

}  // namespace chargen::ui
