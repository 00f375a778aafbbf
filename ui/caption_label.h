#pragma once

// A label as the control tables mean it: drawn from its top-left corner, wrapped at spaces, a CR LF a line
// break. Runs of spaces take room and wrap like words, as the window's original toolkit drew them; the Info
// view's field names are spaced out that way to stand beside their fields. text() gives back exactly the
// caption that was set. A caption that would not fit its box, or would leave its last word alone on a
// line, is drawn in a narrower rendering of the font; one still cut shows whole in its tooltip.

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace chargen::ui {

// The caption's lines before wrapping: CR LF, or a lone CR or LF, ends one. A break at the very end opens
// no further line.
QStringList paragraphs(const QString& caption);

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
    // A label whose text may outgrow its box (a card that scrolls) keeps its own font.
    void setFitsToBox(bool fits);

    // The font the caption is drawn in: the label's own, or a narrower rendering of it.
    QFont drawnFont() const { return layout().font; }
    // The width the caption is drawn in: the label's own, less what a label lying over its right part
    // covers, with a space's width kept clear before it.
    int room() const { return layout().room; }
    // Part of the caption falls outside the box even in the narrowest rendering.
    bool isCut() const { return layout().cut; }

    // The lines as drawn at the current width.
    QStringList lines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wrap_; }
    int heightForWidth(int width) const override;

  protected:
    // The width a label that keeps its own font wraps at: all of it, unless part of it is taken.
    virtual int wrapWidth() const { return width(); }
    // Told after the caption or the font changed.
    virtual void contentChanged() {}
    // Draws the lines, the first at top, as far down as bottom.
    void drawLines(QPainter& painter, int top, int bottom);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Layout {
        QString text;
        QFont base;
        QSize size;
        int coveredFrom = 0;
        int wrapWidth = 0;
        bool valid = false;
        // What is drawn:
        QFont font;
        QStringList lines;
        int room = 0;
        bool cut = false;
    };

    QStringList linesAt(int width, const QFont& font) const;
    // The advance of a text in the label's font or a narrower rendering of it. Each text is measured once
    // in the font itself for the caption as it stands, and a narrower rendering scales that advance:
    // fitting wraps the same lines in every rendering it tries, and a card that scrolls measures its
    // lines at its whole width and again beside its scroll bar.
    qreal advance(const QFont& font, const QString& text) const;
    int coveredFrom() const;
    const Layout& layout() const;
    Layout fitted(int coveredFrom) const;
    void refreshToolTip();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wrap_ = true;
    bool fitsToBox_ = true;
    mutable Layout layout_;
    struct Measured {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, qreal> advances;
    };
    mutable std::vector<Measured> measured_;
};

}  // namespace chargen::ui
