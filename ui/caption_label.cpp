#include "ui/caption_label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace chargen::ui {

namespace {

void wrapParagraph(const QString& paragraph, int maxWidth,
                   const std::function<qreal(const QString&)>& advance, QStringList& lines) {
    QString line;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        if (paragraph.at(at) == u' ') {
            const QString longer = line + u' ';
            if (!line.isEmpty() && advance(longer) > maxWidth) {
                lines << line;
                line.clear();
            } else {
                line = longer;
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

QString withoutTrailingSpaces(QString line) {
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return line;
}

}  // namespace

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
    updateGeometry();
    update();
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
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QStringList CaptionLabel::linesAt(int width) const {
    if (!wrap_) {
        return paragraphs(text_);
    }
    const QFontMetricsF metrics(font());
    return wrapCaption(text_, width, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

QStringList CaptionLabel::lines() const {
    return linesAt(width());
}

int CaptionLabel::heightForWidth(int width) const {
    const QFontMetrics metrics(font());
    return static_cast<int>(linesAt(width).size()) * metrics.lineSpacing();
}

QSize CaptionLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    const QStringList all = paragraphs(text_);
    for (const auto& line : all) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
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
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QFontMetricsF exact(font());
    int top = 0;
    for (const auto& line : lines()) {
        if (top >= height()) {
            break;
        }
        qreal x = 0;
        if (alignment_ & Qt::AlignRight) {
            x = width() - exact.horizontalAdvance(withoutTrailingSpaces(line));
        }
        painter.drawText(QPointF(x, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

}  // namespace chargen::ui
