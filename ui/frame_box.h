#pragma once

// A frame as the window's original toolkit draws it: an etched border whose top line runs through the
// middle of the caption, the caption at the left of it. Its controls keep the places the tables give them,
// measured from the frame's outer corner.

#include <QGroupBox>

namespace chargen::ui {

class FrameBox : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace chargen::ui
