#pragma once

// Buttons whose captions wrap at spaces when they are wider than the button, as the buttons of the
// window's original toolkit do ("Compile cost of modifier" is laid out on two lines of its button,
// "Speed 2 when carrying someone" on two lines of its check box). text() is the caption exactly as set.
// A caption too wide either way is drawn in a narrower rendering of the font; one still cut shows whole
// in its tooltip.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace chargen::ui {

// How a caption is drawn within its room: the font, and the QPainter::drawText flags.
struct CaptionFit {
    QFont font;
    int flags = 0;
    QRect room;
    bool cut = false;
};

// Sets the caption and fits it again; text changes send the button no event of their own.
void setButtonCaption(QAbstractButton& button, const QString& caption);

class WrappingButton : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

    CaptionFit captionFit() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A check box and an option button take a click on their box and on their caption as drawn, the caption's
// second line included. The rest of their rectangle is left to whatever lies beneath: in the option frames
// a button's rectangle often reaches over its right neighbour's box.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

  public:
    using QCheckBox::QCheckBox;

    // How the caption is drawn; a hidden button's is worked out when asked for.
    const CaptionFit& captionFit() const;
    // Fits the caption again and limits the clicks to it. A hidden button does that when it shows, if its
    // caption, font, size or neighbours changed meanwhile.
    void refit();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return mask().isEmpty() || mask().contains(pos); }

  private:
    mutable CaptionFit fit_;
    mutable bool fitted_ = false;
    bool refitWhenShown_ = true;
};

class WrappingRadioButton : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

    // How the caption is drawn; a hidden button's is worked out when asked for.
    const CaptionFit& captionFit() const;
    // Fits the caption again and limits the clicks to it. A hidden button does that when it shows, if its
    // caption, font, size or neighbours changed meanwhile.
    void refit();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return mask().isEmpty() || mask().contains(pos); }

  private:
    mutable CaptionFit fit_;
    mutable bool fitted_ = false;
    bool refitWhenShown_ = true;
};

}  // namespace chargen::ui
