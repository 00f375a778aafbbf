#pragma once

// The edit line of a combo box. Qt's editable combo box picks the item whose text was typed when its line
// loses the focus or takes Return, and reports that as the user's choice; in this window typing never
// picks, so those two moments are kept from the combo box. A text too long for the line shows whole in the
// tooltip of the line and of its combo box.

#include <QLineEdit>

namespace chargen::ui {

class ComboLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit ComboLineEdit(QWidget* parent = nullptr);

    // Whether the text is wider than the room the line draws it in.
    bool isCut() const;
    void refreshToolTip();

  protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace chargen::ui
