#pragma once

// The edit line of a combo box. Qt's editable combo box picks the item whose text was typed when its line
// loses the focus or takes Return, and reports that as the user's choice; in this window typing never
// picks, so those two moments are kept from the combo box.

#include <QLineEdit>

namespace chargen::ui {

class ComboLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace chargen::ui
