#pragma once

// A label as the control tables mean it: drawn from its top-left corner, wrapped at spaces, a CR LF a line
// break. Runs of spaces take room and wrap like words, as the window's original toolkit drew them; the Info
// view's field names are spaced out that way to stand beside their fields. text() gives back exactly the
// caption that was set.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace chargen::ui {

// The lines a caption is drawn in at most maxWidth wide, measured by advance. A line breaks before a word
// that does not fit, or at a space that does not fit (that space is dropped); a word wider than a whole
// line stands alone on its line.
QStringList wrapCaption(const QString& caption, int maxWidth,
                        const std::function<qreal(const QString&)>& advance);

class CaptionLabel : public QWidget {
    Q_OBJECT

  public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);

    // Only Qt::AlignLeft and Qt::AlignRight matter; lines always start at the top.
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);

    // The lines as drawn at the current width.
    QStringList lines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wrap_; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QStringList linesAt(int width) const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wrap_ = true;
};

}  // namespace chargen::ui
