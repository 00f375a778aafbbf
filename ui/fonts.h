#pragma once

// The control tables name Windows fonts. They are drawn with metric-compatible free fonts, so captions fit
// the boxes they were laid out in.

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <functional>

#include "forms/form_model.h"

class QPainter;

namespace chargen::ui {

// The font of a table row: its own when it names one, the window's default otherwise. Every property is
// set, so neither the desktop's font nor a font set for a class of widgets leaks into a control. The tables
// name few fonts: each is built once, in the GUI thread, and the same QFont is handed out from then on. A
// Windows font ("MS Sans Serif", "Arial") is asked for by the name of the free font that stands in for it,
// Liberation Sans.
const QFont& fontFor(const FontSpec& named);
const QFont& fontFor(const Control& control, const WindowSpec& window);

// Gives the widget the font, unless it has that font already: a widget whose parent has the font, with
// every property set, inherits it whole, and setting it again would only cost a FontChange for nothing.
void useFont(QWidget& widget, const QFont& font);

// The old toolkit's "MS Sans Serif" is narrower than the Arial metrics the free fonts copy, so a caption
// laid out for it can be a few letters too wide. Such a caption is drawn in a narrower rendering of the
// same font rather than cut; this is as far as that goes before the letters get hard to read.
inline constexpr int kNarrowestStretch = 80;

struct FittedFont {
    QFont font;
    bool fits = false;  // false: even the narrowest rendering did not fit, and that is the font given
};

// The font itself when fits() takes it, else the widest narrower rendering that fits() takes.
FittedFont narrowedToFit(const QFont& font, const std::function<bool(const QFont&)>& fits);

// A narrower rendering is a font with a stretch below 100. It is drawn as the font itself squeezed
// sideways, so it uses the glyphs of the font already loaded: asked for at another stretch, Qt would load
// and set up the whole font again, which costs more than fitting every caption of a view. Measure such a
// font with NarrowMetrics and draw it with drawNarrowed, never through QFontMetrics or QPainter::setFont.

// How wide a rendering draws against the font itself: 1 for the font, stretch / 100 for a narrower one.
qreal widthFactor(const QFont& font);
// The font a rendering is drawn with.
QFont unstretched(const QFont& font);

// The font's measures as a rendering draws it: widths shrink by its factor, heights stay the font's.
class NarrowMetrics {
  public:
    explicit NarrowMetrics(const QFont& font);

    qreal horizontalAdvance(const QString& text) const;
    // As QFontMetricsF::boundingRect with a rectangle and flags.
    QRectF boundingRect(const QRectF& rect, int flags, const QString& text) const;
    QString elidedText(const QString& text, Qt::TextElideMode mode, qreal width) const;

  private:
    QFontMetricsF metrics_;
    qreal factor_;
};

// Draws the text as QPainter::drawText would draw it in the rendering: at a baseline point, or in a
// rectangle with flags.
void drawNarrowed(QPainter& painter, const QFont& font, const QPointF& baseline, const QString& text);
void drawNarrowed(QPainter& painter, const QFont& font, const QRectF& rect, int flags, const QString& text);

}  // namespace chargen::ui
