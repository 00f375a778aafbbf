#pragma once

// A combo box whose list opens as wide as its longest item, however narrow the box itself is, and whose
// edit line shows the start of a text too long for it, the whole of which its tooltip then gives. Its
// current item is the one its text names, so the arrow keys, the wheel and the list go on from what it
// shows; the wheel turns it only while it has the focus, and otherwise scrolls the window.

#include <QComboBox>

namespace chargen::ui {

class ComboBox : public QComboBox {
    Q_OBJECT

  public:
    // Editable, with ComboLineEdit as its edit line.
    explicit ComboBox(QWidget* parent = nullptr);

    // Text written by the program rather than typed: shown from its start. Signals are not raised.
    void showText(const QString& text);
    // The item the shown text names becomes the current one (none for any other text); the line keeps
    // its text and cursor. Signals are not raised.
    void followText();

    void showPopup() override;

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void showStartOfText();
};

}  // namespace chargen::ui
