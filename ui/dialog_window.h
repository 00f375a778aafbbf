#pragma once

// A dialog window of a FormModel, such as the About box: modeless, a fixed border without title-bar
// buttons, no taskbar entry, centred on the screen. It owns its model, and every key pressed while it has
// the focus is the model's KeyPress, before any of its controls sees the key. It deletes itself once
// closed.

#include <QWidget>
#include <memory>

#include "forms/form_model.h"

namespace chargen::ui {

class FormView;

class DialogWindow : public QWidget {
    Q_OBJECT

  public:
    explicit DialogWindow(std::unique_ptr<FormModel> model);
    ~DialogWindow() override;

    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    FormModel& model() const { return *model_; }
    FormView& view() const { return *view_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    std::unique_ptr<FormModel> model_;
    FormView* view_ = nullptr;
};

}  // namespace chargen::ui
