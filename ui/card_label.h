#pragma once

// A card: a label whose text may hold more lines than its box shows. A card that fits draws as any label
// does; one that does not gets a scroll bar along its right edge, and its lines wrap beside it. The wheel
// and the arrow and page keys scroll it, as they would a scroll area. A strip along the bottom can be kept
// clear: the total line stands over the sheet's lower part, and the sheet's lines stop above it.
//
// One widget: a scroll area around a label would add six more (the area, its viewport, two scroll bars
// and their two holders). The window holds two dozen cards, most of them never long enough to scroll, and
// a card's scroll bar is made the first time it needs one.

#include <QScrollBar>

#include "ui/caption_label.h"

namespace chargen::ui {

class CardLabel : public CaptionLabel {
    Q_OBJECT

  public:
    explicit CardLabel(QWidget* parent = nullptr);

    // The height of the strip along the bottom that the lines and the scroll bar stay out of.
    void keepClearBelow(int pixels);
    // The height the lines are shown in: the box less the strip kept clear.
    int shownHeight() const;
    // The height of all the lines, at the width they wrap at.
    int linesHeight() const;
    // Made the first time the lines outgrow the box, and shown while they do; null until then.
    QScrollBar* verticalScrollBar() const { return bar_; }

  protected:
    int wrapWidth() const override;
    void contentChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool scrolls() const { return bar_ != nullptr && !bar_->isHidden(); }
    void refit();

    QScrollBar* bar_ = nullptr;
    int clearBelow_ = 0;
};

}  // namespace chargen::ui
