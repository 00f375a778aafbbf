#include "ui/fonts.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "ui/text.h"

namespace chargen::ui {

namespace {

// The free fonts that stand in for the tables' Windows fonts. Without them "MS Sans Serif" falls to a
// generic sans font that is wider than the one the tables were laid out with, and captions overflow their
// boxes.
struct FreeFont {
    std::string_view windowsName;
    std::string_view freeName;
};
constexpr std::array kFreeFonts = {
    FreeFont{"MS Sans Serif", "Liberation Sans"},
    FreeFont{"Arial", "Liberation Sans"},
};

// A font named by the free font itself is found at once. Named by the Windows name, every font the
// window uses would first be looked for under that name and then searched for among the desktop's
// fallbacks, which costs more than loading the font.
QString freeFamily(const std::string& family) {
    const auto* free = std::ranges::find(kFreeFonts, family, &FreeFont::windowsName);
    return toQString(free == kFreeFonts.end() ? std::string_view(family) : free->freeName);
}

QFont makeFont(const FontSpec& named) {
    QFont font(freeFamily(named.family));
    font.setPointSizeF(named.points);
    font.setWeight(named.bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setKerning(true);
    font.setFixedPitch(false);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

}  // namespace

const QFont& fontFor(const FontSpec& named) {
    // Never destroyed: a QFont must not outlive the application's font cache, which goes with it. A deque,
    // so the fonts handed out stay where they are as others are added.
    static auto& made = *new std::deque<std::pair<FontSpec, QFont>>;
    const auto found =
        std::find_if(made.begin(), made.end(), [&](const auto& entry) { return entry.first == named; });
    if (found != made.end()) {
        return found->second;
    }
    return made.emplace_back(named, makeFont(named)).second;
}

const QFont& fontFor(const Control& control, const WindowSpec& window) {
    return fontFor(control.font.family.empty() ? window.defaultFont : control.font);
}

void useFont(QWidget& widget, const QFont& font) {
    const QWidget* parent = widget.parentWidget();
    // What the parent's font sets, the widget takes from it, now and whenever the desktop's font changes.
    const bool inherited = parent != nullptr && !widget.isWindow() && !widget.testAttribute(Qt::WA_SetFont) &&
                           (parent->font().resolveMask() & font.resolveMask()) == font.resolveMask() &&
                           widget.font() == font;
    if (!inherited) {
        widget.setFont(font);
    }
}

FittedFont narrowedToFit(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) {
        return {font, true};
    }
    constexpr int kStep = 4;
    const int from = font.stretch() > 0 ? font.stretch() : QFont::Unstretched;
    QFont narrower = font;
    for (int stretch = from - kStep; stretch >= kNarrowestStretch; stretch -= kStep) {
        narrower.setStretch(stretch);
        if (fits(narrower)) {
            return {narrower, true};
        }
    }
    return {narrower, false};
}

qreal widthFactor(const QFont& font) {
    const int stretch = font.stretch();
    return stretch > 0 && stretch < QFont::Unstretched ? stretch / qreal(QFont::Unstretched) : 1.0;
}

QFont unstretched(const QFont& font) {
    if (widthFactor(font) == 1.0) {
        return font;
    }
    QFont loaded = font;
    loaded.setStretch(QFont::Unstretched);
    return loaded;
}

namespace {

// The rectangle in the squeezed painter's coordinates that lands on rect, and back.
QRectF squeezed(const QRectF& rect, qreal factor) {
    return {rect.x() / factor, rect.y(), rect.width() / factor, rect.height()};
}

QRectF unsqueezed(const QRectF& rect, qreal factor) {
    return {rect.x() * factor, rect.y(), rect.width() * factor, rect.height()};
}

// The font itself is drawn as it always was, with no transformation that could move a glyph.
void squeeze(QPainter& painter, qreal factor) {
    if (factor != 1.0) {
        painter.scale(factor, 1);
    }
}

}  // namespace

NarrowMetrics::NarrowMetrics(const QFont& font) : metrics_(unstretched(font)), factor_(widthFactor(font)) {}

qreal NarrowMetrics::horizontalAdvance(const QString& text) const {
    return metrics_.horizontalAdvance(text) * factor_;
}

QRectF NarrowMetrics::boundingRect(const QRectF& rect, int flags, const QString& text) const {
    return unsqueezed(metrics_.boundingRect(squeezed(rect, factor_), flags, text), factor_);
}

QString NarrowMetrics::elidedText(const QString& text, Qt::TextElideMode mode, qreal width) const {
    return metrics_.elidedText(text, mode, width / factor_);
}

void drawNarrowed(QPainter& painter, const QFont& font, const QPointF& baseline, const QString& text) {
    const qreal factor = widthFactor(font);
    painter.save();
    painter.setFont(unstretched(font));
    squeeze(painter, factor);
    painter.drawText(QPointF(baseline.x() / factor, baseline.y()), text);
    painter.restore();
}

void drawNarrowed(QPainter& painter, const QFont& font, const QRectF& rect, int flags, const QString& text) {
    const qreal factor = widthFactor(font);
    painter.save();
    painter.setFont(unstretched(font));
    squeeze(painter, factor);
    painter.drawText(squeezed(rect, factor), flags, text);
    painter.restore();
}

}  // namespace chargen::ui
