#include "ui/wrapping_button.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <optional>
#include <vector>

#include "ui/fonts.h"

namespace chargen::ui {

namespace {

constexpr int kOneLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// A caption beside an indicator: on one line when it fits, else wrapped when the lines fit the height;
// nothing when it fits neither way.
std::optional<int> besideIndicatorFlags(const NarrowMetrics& metrics, const QRect& room,
                                        const QString& caption) {
    if (qRound(metrics.horizontalAdvance(caption)) <= room.width()) {
        return kOneLine;
    }
    const QRect needed =
        metrics.boundingRect(QRectF(0, 0, room.width(), 0), kWrapped, caption).toAlignedRect();
    // Each line's box overhangs its glyphs by a pixel; two lines in a box two lines high lose nothing.
    constexpr int kOverhang = 2;
    if (needed.width() <= room.width() && needed.height() <= room.height() + kOverhang) {
        return kWrapped;
    }
    return std::nullopt;
}

// A caption that fits no way even narrowed keeps to one line and is cut at the right, which reads better
// than two halved lines.
CaptionFit fitBesideIndicator(const QFont& base, const QRect& room, const QString& caption) {
    std::optional<int> flags;
    const FittedFont fitted = narrowedToFit(base, [&](const QFont& font) {
        flags = besideIndicatorFlags(NarrowMetrics(font), room, caption);
        return flags.has_value();
    });
    return {fitted.font, flags.value_or(kOneLine), room, !fitted.fits};
}

bool isRefitEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Polish:
        case QEvent::LayoutDirectionChange:
            return true;
        default:
            return false;
    }
}

// The style's option for the indicator alone: the caption is not the style's to draw.
template <typename Button>
QStyleOptionButton indicatorOption(const Button& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    option.iconSize = button.iconSize();
    return option;
}

struct IndicatorParts {
    QStyle::SubElement indicator;
    QStyle::SubElement focus;
    QStyle::SubElement contents;
};

constexpr IndicatorParts kCheckBoxParts = {QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxFocusRect,
                                           QStyle::SE_CheckBoxContents};
constexpr IndicatorParts kRadioParts = {QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonFocusRect,
                                        QStyle::SE_RadioButtonContents};

// Where the caption is drawn, and the frame that shows the focus around it.
QRect captionRect(const CaptionFit& fit, const QString& caption) {
    return NarrowMetrics(fit.font)
        .boundingRect(QRectF(fit.room), fit.flags, caption)
        .toAlignedRect()
        .intersected(fit.room);
}

QRect focusFrameAround(const QRect& caption) {
    return caption.adjusted(-2, -1, 2, 1);
}

// The box of a check box or option button beside this button, in this button's coordinates; empty for
// any other widget.
QRect neighboursBox(const QWidget& button, const QWidget& other) {
    const bool isCheckBox = qobject_cast<const QCheckBox*>(&other) != nullptr;
    if (!isCheckBox && qobject_cast<const QRadioButton*>(&other) == nullptr) {
        return {};
    }
    QStyleOptionButton option;
    option.initFrom(&other);
    const QRect box = other.style()->subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &other);
    return box.adjusted(-1, -1, 1, 1).translated(other.pos() - button.pos());
}

// The overlapping check boxes and option buttons beside this one.
template <typename Button>
std::vector<QWidget*> overlappingNeighbours(Button& button) {
    std::vector<QWidget*> found;
    if (button.parentWidget() == nullptr) {
        return found;
    }
    for (QObject* child : button.parentWidget()->children()) {
        auto* other = qobject_cast<QAbstractButton*>(child);
        if (other != nullptr && other != &button && other->geometry().intersects(button.geometry()) &&
            !neighboursBox(button, *other).isEmpty()) {
            found.push_back(other);
        }
    }
    return found;
}

// How the caption fits beside the indicator, in the room the style gives it.
template <typename Button>
CaptionFit fitBesideIndicator(const Button& button, const IndicatorParts& parts) {
    const QStyleOptionButton option = indicatorOption(button);
    const QRect room = button.style()->subElementRect(parts.contents, &option, &button);
    return fitBesideIndicator(button.font(), room, button.text());
}

// Fits the caption and limits the widget to its box, its focus frame and the caption as drawn; a click
// anywhere else goes to the widget beneath.
template <typename Button>
CaptionFit refitBesideIndicator(Button& button, const IndicatorParts& parts) {
    const QStyleOptionButton option = indicatorOption(button);
    const QStyle* style = button.style();
    CaptionFit fit = fitBesideIndicator(button, parts);
    QRegion hits(style->subElementRect(parts.indicator, &option, &button).adjusted(-1, -1, 1, 1));
    hits += style->subElementRect(parts.focus, &option, &button);
    if (!button.text().isEmpty()) {
        hits += focusFrameAround(captionRect(fit, button.text()));
    }
    // A caption that runs under a neighbour's box leaves that box its own click.
    for (const QWidget* other : overlappingNeighbours(button)) {
        if (!other->isHidden()) {
            hits -= neighboursBox(button, *other);
        }
    }
    button.setMask(hits.intersected(button.rect()));
    button.setToolTip(fit.cut ? button.text() : QString());
    return fit;
}

// The style draws the indicator and the focus frame with an empty caption; the caption is drawn here.
template <typename Button>
void paintBesideIndicator(Button& button, QStyle::ControlElement element, const CaptionFit& fit) {
    QStylePainter painter(&button);
    const QStyleOptionButton option = indicatorOption(button);
    painter.drawControl(element, option);
    painter.setPen(option.palette.color(QPalette::WindowText));
    drawNarrowed(painter, fit.font, QRectF(fit.room), fit.flags, button.text());
    // The style would frame the caption it was given, which is none; a keyboard user has to see where the
    // focus is.
    if (button.hasFocus() && !button.text().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        focus.rect = focusFrameAround(captionRect(fit, button.text())).intersected(button.rect());
        focus.backgroundColor = option.palette.color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

constexpr int kPushFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

void setButtonCaption(QAbstractButton& button, const QString& caption) {
    button.setText(caption);
    if (auto* box = qobject_cast<WrappingCheckBox*>(&button)) {
        box->refit();
    } else if (auto* radio = qobject_cast<WrappingRadioButton*>(&button)) {
        radio->refit();
    } else if (auto* push = qobject_cast<WrappingButton*>(&button); push != nullptr && push->isVisible()) {
        push->setToolTip(push->captionFit().cut ? caption : QString());
    }
}

CaptionFit WrappingButton::captionFit() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const FittedFont fitted = narrowedToFit(font(), [&](const QFont& font) {
        const QRect needed =
            NarrowMetrics(font).boundingRect(QRectF(room), kPushFlags, text()).toAlignedRect();
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    return {fitted.font, kPushFlags, room, !fitted.fits};
}

bool WrappingButton::event(QEvent* event) {
    const bool taken = QPushButton::event(event);
    // A hidden button's tooltip is set when it shows.
    if (isRefitEvent(event->type()) && isVisible()) {
        setToolTip(captionFit().cut ? text() : QString());
    }
    return taken;
}

void WrappingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel and the focus frame; the caption is drawn here, where it may wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const CaptionFit fit = captionFit();
    painter.setPen(option.palette.color(QPalette::ButtonText));
    drawNarrowed(painter, fit.font, QRectF(fit.room), fit.flags, text());
}

namespace {

// A box that comes or goes changes where the captions under it take clicks.
template <typename Button>
void refitNeighbours(Button& button) {
    for (QWidget* other : overlappingNeighbours(button)) {
        if (auto* box = qobject_cast<WrappingCheckBox*>(other)) {
            box->refit();
        } else if (auto* radio = qobject_cast<WrappingRadioButton*>(other)) {
            radio->refit();
        }
    }
}

// What both kinds do after the base class has taken an event. The neighbours' clicks hang on whether this
// button is hidden itself, which changes only when it is shown or hidden on its own (ShowToParent,
// HideToParent); a whole panel shown or hidden changes that for none of its buttons, and each of them
// refits itself as it shows.
template <typename Button>
void afterEvent(Button& button, QEvent::Type type, bool refitWhenShown) {
    if (isRefitEvent(type) && (type != QEvent::Show || refitWhenShown)) {
        button.refit();
    }
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
        refitNeighbours(button);
    }
}

// Every change to what the fit hangs on comes here; a hidden button notes that it is to refit as it shows.
// One shown again with nothing changed keeps its fit: a panel shown brings all its buttons up at once.
template <typename Button>
void refitWhenShown(Button& button, const IndicatorParts& parts, CaptionFit& fit, bool& fitted,
                    bool& whenShown) {
    fitted = button.isVisible();
    whenShown = !fitted;
    if (fitted) {
        fit = refitBesideIndicator(button, parts);
    }
}

template <typename Button>
const CaptionFit& fitNow(const Button& button, const IndicatorParts& parts, CaptionFit& fit, bool& fitted) {
    if (!fitted) {
        fit = fitBesideIndicator(button, parts);
        fitted = true;
    }
    return fit;
}

}  // namespace

void WrappingCheckBox::refit() {
    refitWhenShown(*this, kCheckBoxParts, fit_, fitted_, refitWhenShown_);
}

const CaptionFit& WrappingCheckBox::captionFit() const {
    return fitNow(*this, kCheckBoxParts, fit_, fitted_);
}

bool WrappingCheckBox::event(QEvent* event) {
    const bool taken = QCheckBox::event(event);
    afterEvent(*this, event->type(), refitWhenShown_);
    return taken;
}

void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/) {
    paintBesideIndicator(*this, QStyle::CE_CheckBox, captionFit());
}

void WrappingRadioButton::refit() {
    refitWhenShown(*this, kRadioParts, fit_, fitted_, refitWhenShown_);
}

const CaptionFit& WrappingRadioButton::captionFit() const {
    return fitNow(*this, kRadioParts, fit_, fitted_);
}

bool WrappingRadioButton::event(QEvent* event) {
    const bool taken = QRadioButton::event(event);
    afterEvent(*this, event->type(), refitWhenShown_);
    return taken;
}

void WrappingRadioButton::paintEvent(QPaintEvent* /*event*/) {
    paintBesideIndicator(*this, QStyle::CE_RadioButton, captionFit());
}

}  // namespace chargen::ui
