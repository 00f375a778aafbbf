#pragma once

// Buttons whose captions wrap at spaces when they are wider than the button, as the buttons of the
// window's original toolkit do ("Compile cost of modifier" is laid out on two lines of its button,
// "Speed 2 when carrying someone" on two lines of its check box). text() is the caption exactly as set.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace chargen::ui {

class WrappingButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A check box and an option button take a click anywhere on them, the caption's second line included.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WrappingRadioButton : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace chargen::ui
