#include "ui/caption_label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/fonts.h"

namespace chargen::ui {

namespace {

void wrapParagraph(const QString& paragraph, int maxWidth,
                   const std::function<qreal(const QString&)>& advance, QStringList& lines) {
    QString line;
    // The advance of line while it ends in a space. A space after a space widens a line by exactly one
    // space, so a run of spaces is measured once, at its first space, rather than once for each.
    qreal lineAdvance = 0;
    qreal space = -1;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        if (paragraph.at(at) == u' ') {
            if (space < 0) {
                space = advance(QStringLiteral(" "));
            }
            const qreal longer = line.isEmpty()        ? space
                                 : line.endsWith(u' ') ? lineAdvance + space
                                                       : advance(line + u' ');
            if (!line.isEmpty() && longer > maxWidth) {
                lines << line;
                line.clear();
            } else {
                line += u' ';
                lineAdvance = longer;
            }
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < paragraph.size() && paragraph.at(end) != u' ') {
            ++end;
        }
        const QString word = paragraph.mid(at, end - at);
        if (!line.isEmpty() && advance(line + word) > maxWidth) {
            lines << line;
            line = word;
        } else {
            line += word;
        }
        at = end;
    }
    lines << line;
}

QString withoutTrailingSpaces(QString line) {
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return line;
}

}  // namespace

// The caption's lines before wrapping: CR LF, or a lone CR or LF, ends one. A break at the very end opens
// no further line.
QStringList paragraphs(const QString& caption) {
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < caption.size() && caption.at(i + 1) == u'\n') {
                ++i;
            }
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) {
        out << current;
    }
    return out;
}

QStringList wrapCaption(const QString& caption, int maxWidth,
                        const std::function<qreal(const QString&)>& advance) {
    QStringList lines;
    for (const auto& paragraph : paragraphs(caption)) {
        wrapParagraph(paragraph, maxWidth, advance, lines);
    }
    return lines;
}

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CaptionLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    measured_.clear();
    updateGeometry();
    update();
    refreshToolTip();
    contentChanged();
    // A screen reader that shows the label hears of the new text, as it would of a QLabel's.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(
            this, accessibleName().isEmpty() ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CaptionLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionLabel::setWordWrap(bool wrap) {
    wrap_ = wrap;
    layout_.valid = false;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void CaptionLabel::setFitsToBox(bool fits) {
    fitsToBox_ = fits;
    layout_.valid = false;
    update();
    refreshToolTip();
}

QStringList CaptionLabel::linesAt(int width, const QFont& font) const {
    if (!wrap_) {
        return paragraphs(text_);
    }
    return wrapCaption(text_, width, [this, &font](const QString& s) { return advance(font, s); });
}

qreal CaptionLabel::advance(const QFont& font, const QString& text) const {
    // Every narrower rendering draws the font itself squeezed, so the font's own advances serve them all.
    const QFont loaded = unstretched(font);
    auto in =
        std::find_if(measured_.begin(), measured_.end(), [&](const Measured& m) { return m.font == loaded; });
    if (in == measured_.end()) {
        // The label measures in its own font; another font means this one changed.
        constexpr std::size_t kFonts = 4;
        if (measured_.size() == kFonts) {
            measured_.clear();
        }
        measured_.push_back({loaded, QFontMetricsF(loaded), {}});
        in = measured_.end() - 1;
    }
    auto known = in->advances.constFind(text);
    if (known == in->advances.constEnd()) {
        known = in->advances.insert(text, in->metrics.horizontalAdvance(text));
    }
    return *known * widthFactor(font);
}

QStringList CaptionLabel::lines() const {
    return layout().lines;
}

int CaptionLabel::coveredFrom() const {
    int from = width();
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return from;
    }
    // Later siblings lie above this one. The views share places, so only a shown one counts.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* other = qobject_cast<const CaptionLabel*>(siblings.at(i));
        if (other != nullptr && !other->isHidden() && other->geometry().intersects(geometry()) &&
            other->x() > x()) {
            from = std::min(from, other->x() - x());
        }
    }
    return from;
}

const CaptionLabel::Layout& CaptionLabel::layout() const {
    const int covered = coveredFrom();
    if (!layout_.valid || layout_.text != text_ || layout_.base != font() || layout_.size != size() ||
        layout_.coveredFrom != covered || layout_.wrapWidth != wrapWidth()) {
        layout_ = fitted(covered);
    }
    return layout_;
}

namespace {

bool hasLetterOrDigit(const QString& word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A sign wrapped alone onto a line of its own reads as broken ("cost" over a lone "="); a word on a line
// of its own is ordinary wrapping.
bool leavesALoneSign(const QString& caption, int width, const std::function<qreal(const QString&)>& advance) {
    for (const auto& paragraph : paragraphs(caption)) {
        const QStringList lines = wrapCaption(paragraph, width, advance);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (!line.isEmpty() && !line.contains(u' ') && !hasLetterOrDigit(line)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

CaptionLabel::Layout CaptionLabel::fitted(int covered) const {
    Layout out{text_, font(), size(), covered, wrapWidth(), true, font(), {}, width(), false};
    if (!fitsToBox_ || !wrap_) {
        out.room = out.wrapWidth;
        out.lines = linesAt(out.room, font());
        return out;
    }
    const auto roomFor = [&](const QFont& candidate) {
        return covered < width()
                   ? covered - static_cast<int>(std::ceil(advance(candidate, QStringLiteral(" "))))
                   : width();
    };
    // A narrower rendering is only squeezed sideways: its lines stand as far apart as the font's.
    const int lineSpacing = QFontMetrics(font()).lineSpacing();
    const auto fits = [&](const QFont& candidate, bool signsKept) {
        const int room = roomFor(candidate);
        const auto advance = [this, &candidate](const QString& s) { return this->advance(candidate, s); };
        const QStringList lines = linesAt(room, candidate);
        const bool wide = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return advance(withoutTrailingSpaces(line)) > room;
        });
        const bool tall = static_cast<int>(lines.size()) * lineSpacing > height();
        return !wide && !tall && !(signsKept && leavesALoneSign(text_, room, advance));
    };
    FittedFont chosen = narrowedToFit(font(), [&](const QFont& f) { return fits(f, true); });
    if (!chosen.fits) {
        chosen = narrowedToFit(font(), [&](const QFont& f) { return fits(f, false); });
    }
    out.font = chosen.font;
    out.room = roomFor(chosen.font);
    out.lines = linesAt(out.room, chosen.font);
    out.cut = !chosen.fits;
    return out;
}

void CaptionLabel::refreshToolTip() {
    // Fitting measures the caption in several fonts; a hidden label is fitted when it shows.
    if (!isVisible()) {
        return;
    }
    const QString tip = isCut() ? text_ : QString();
    if (toolTip() != tip) {
        setToolTip(tip);
    }
}

int CaptionLabel::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    return static_cast<int>(linesAt(width, font()).size()) * metrics.lineSpacing();
}

QSize CaptionLabel::sizeHint() const {
    qreal widest = 0;
    const QStringList all = paragraphs(text_);
    for (const auto& line : all) {
        widest = std::max(widest, advance(font(), line));
    }
    return {static_cast<int>(std::ceil(widest)),
            static_cast<int>(all.size()) * QFontMetrics(font()).lineSpacing()};
}

QSize CaptionLabel::minimumSizeHint() const {
    // A wrapped label fits any width; the scroll area around a card relies on that.
    return wrap_ ? QSize(0, 0) : sizeHint();
}

void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawLines(painter, 0, height());
}

void CaptionLabel::drawLines(QPainter& painter, int top, int bottom) {
    // A label laid over this one may have been shown since the caption was last fitted; only the part
    // it covers would be asked for then, so the whole label is drawn again.
    const bool fittedBefore = layout_.valid;
    const QStringList linesBefore = layout_.lines;
    const QFont fontBefore = layout_.font;
    const Layout& drawn = layout();
    if (fittedBefore && (drawn.lines != linesBefore || drawn.font != fontBefore)) {
        update();
    }
    refreshToolTip();
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(unstretched(drawn.font));
    const NarrowMetrics exact(drawn.font);
    for (const auto& line : drawn.lines) {
        if (top >= bottom) {
            break;
        }
        if (top + metrics.lineSpacing() <= 0) {
            top += metrics.lineSpacing();
            continue;
        }
        qreal x = 0;
        if (alignment_ & Qt::AlignRight) {
            x = drawn.room - exact.horizontalAdvance(withoutTrailingSpaces(line));
        }
        drawNarrowed(painter, drawn.font, QPointF(x, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        measured_.clear();
        updateGeometry();
        refreshToolTip();
        contentChanged();
    }
    QWidget::changeEvent(event);
}

void CaptionLabel::showEvent(QShowEvent* event) {
    refreshToolTip();
    QWidget::showEvent(event);
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    refreshToolTip();
    QWidget::resizeEvent(event);
}

}  // namespace chargen::ui
