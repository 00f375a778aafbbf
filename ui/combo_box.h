#pragma once

// A combo box whose list opens as wide as its longest item, however narrow the box itself is, and whose
// edit line shows the start of a text too long for it, the whole of which its tooltip then gives.

#include <QComboBox>

namespace chargen::ui {

class ComboBox : public QComboBox {
    Q_OBJECT

  public:
    // Editable, with ComboLineEdit as its edit line.
    explicit ComboBox(QWidget* parent = nullptr);

    // Text written by the program rather than typed: shown from its start. Signals are not raised.
    void showText(const QString& text);

    void showPopup() override;

  private:
    void showStartOfText();
};

}  // namespace chargen::ui
