#pragma once

// Small windows for the binding's tests, and a hand for the modal boxes they bring up.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "forms/form_model.h"

namespace chargen::ui::testing {

inline WindowSpec testWindow() {
    return {.name = "Test",
            .caption = "Test",
            .clientWidth = 6000,
            .clientHeight = 4500,
            .defaultFont = {"MS Sans Serif", 8, false},
            .dialog = false};
}

// Two frames of two option buttons each, a combo box, a text box, a check box and a label.
inline std::vector<ControlSpec> testControls() {
    return {
        // clang-format off
        {.name = "left", .kind = ControlKind::Frame, .place = {120, 120, 2400, 1200}, .initial = "Left", .visible = true},
        {.name = "left1", .kind = ControlKind::OptionButton, .container = "left", .place = {120, 240, 1800, 300}, .initial = "Left one", .visible = true},
        {.name = "left2", .kind = ControlKind::OptionButton, .container = "left", .place = {120, 600, 1800, 300}, .initial = "Left two", .visible = true},
        {.name = "right", .kind = ControlKind::Frame, .place = {2760, 120, 2400, 1200}, .initial = "Right", .visible = true},
        {.name = "right1", .kind = ControlKind::OptionButton, .container = "right", .place = {120, 240, 1800, 300}, .initial = "Right one", .visible = true},
        {.name = "right2", .kind = ControlKind::OptionButton, .container = "right", .place = {120, 600, 1800, 300}, .initial = "Right two", .visible = true},
        {.name = "combo", .kind = ControlKind::ComboBox, .place = {120, 1560, 1800, 315}, .initial = "Pick one", .visible = true, .list = {"alpha", "beta", "gamma"}},
        {.name = "edit", .kind = ControlKind::TextBox, .place = {120, 2040, 1800, 285}, .visible = true},
        {.name = "check", .kind = ControlKind::CheckBox, .place = {120, 2520, 1800, 300}, .initial = "Check", .visible = true},
        {.name = "label", .kind = ControlKind::Label, .place = {120, 3000, 1800, 600}, .initial = "A label", .visible = true},
        // clang-format on
    };
}

// Reads the message box that the next action brings up and presses its OK.
class MessageBoxCatcher {
  public:
    MessageBoxCatcher() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                titles.push_back(box->windowTitle().toStdString());
                icons.push_back(box->icon());
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }

    std::vector<std::string> texts;
    std::vector<std::string> titles;
    std::vector<QMessageBox::Icon> icons;

  private:
    QTimer timer_;
};

}  // namespace chargen::ui::testing
