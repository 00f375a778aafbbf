#pragma once

// The edit line of a combo box. Qt's editable combo box picks the item whose text was typed when its line
// loses the focus or takes Return, and reports that as the user's choice; in this window typing never
// picks, so those two moments are kept from the combo box. A text too long for the line shows whole in the
// tooltip of the line and of its combo box. The empty line may show a grey word saying what it takes,
// narrowed to the little room these lines have.

#include <QLineEdit>

#include "ui/fonts.h"

namespace chargen::ui {

class ComboLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit ComboLineEdit(QWidget* parent = nullptr);

    // Whether the text is wider than the room the line draws it in.
    bool isCut() const;
    void refreshToolTip();

    // The word shown while the line is empty; it is no text of the line.
    void setHint(const QString& hint);
    const QString& hint() const { return hint_; }

  protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect textRoom() const;
    // The hint's font: the line's own, narrowed where the hint would not fit; and whether it fits then.
    FittedFont hintFont() const;

    QString hint_;
};

}  // namespace chargen::ui
