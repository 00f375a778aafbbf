#pragma once

// The humble view of one FormModel: a widget per control at its place, kept in step with the model through
// its observer, and the user's clicks, picks and typing handed to the model's user* calls. It holds no
// rule; what a click means is the business of the model's handlers.

#include <QWidget>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "forms/form_model.h"

namespace chargen::ui {

class FormView : public QWidget, private FormObserver {
    Q_OBJECT

  public:
    explicit FormView(FormModel& model, QWidget* parent = nullptr);
    ~FormView() override;

    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    FormModel& model() const { return model_; }

    // The widget that the control's place and Visible apply to. A frame's controls are its children.
    QWidget* placed(ControlId id) const { return ensure(id).placed; }
    // The widget that shows the control's caption, text or value and takes the user's input: mostly the
    // placed widget itself; for a label that grows with its text, the label in its box.
    QWidget* face(ControlId id) const { return ensure(id).face; }
    // The control whose placed widget this is.
    std::optional<ControlId> controlOf(const QWidget* placedWidget) const;

    // Runs what the user's input means in the model. When it hides the control that had the focus, the
    // focus goes to the first control it showed.
    void runUserCommand(const std::function<void()>& command);

    // The client area: the window's size from its table, grown where a control reaches beyond it.
    QSize sizeHint() const override;

    // Told when a menu command's caption or enabled state changes, for the menu bar that shows it.
    void onMenuCommandChanged(std::function<void(const MenuCommandSpec&)> listener) {
        menuCommandChanged_ = std::move(listener);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Bound {
        QWidget* placed = nullptr;
        QWidget* face = nullptr;
    };

    void propertyChanged(ControlId id, Property property) override;
    // The title goes to the window the view is in, with Qt's modified marker.
    void titleChanged() override;
    void menuCommandChanged(const MenuCommandSpec& command) override;
    // Widgets are made when their control is first shown, or asked for: a window opens with only the
    // few controls it shows at start, and a control that never shows never has a widget.
    const Bound& ensure(ControlId id) const;
    void build(ControlId id);
    void ensureShownWithin(ControlId frame);
    Bound create(ControlId id, QWidget* parent);
    Bound createLabel(ControlId id, QWidget* parent);
    void connectInput(ControlId id, const Bound& bound);
    void nameForAccessibility(ControlId id, const Bound& bound);
    void placeInTabOrder(ControlId id);
    void showVisible(ControlId id);
    void showCaption(ControlId id);
    void showText(ControlId id);
    void showValue(ControlId id);
    void fitAutoSizeLabel(ControlId id);
    // A right click on a label (or the menu key while it has the focus): its context menu at that point of
    // the screen, when the model gives it items.
    void showContextMenu(ControlId id, QPoint at);
    void focusFirstShown();
    // How far the labels kept clear reach into a sheet from its bottom, in pixels: the total line stands
    // in every view, also over the lower part of the sheet, whose lines scroll above it, not under it.
    int overlapWithTotalLine(ControlId id) const;

    FormModel& model_;
    std::function<void(const MenuCommandSpec&)> menuCommandChanged_;
    // Filled as widgets are made, which reading them may do: the widgets are a cache of the model.
    mutable std::vector<Bound> bound_;
    std::unordered_map<const QWidget*, ControlId> byPlaced_;
    // Labels, frames and images: their clicks come through eventFilter.
    std::unordered_map<const QWidget*, ControlId> clickable_;
    const QWidget* pressed_ = nullptr;
    // The controls the command being run has shown, while runUserCommand records them.
    std::vector<ControlId> shownByCommand_;
    bool recordingShown_ = false;
};

}  // namespace chargen::ui
