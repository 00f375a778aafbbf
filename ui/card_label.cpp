#include "ui/card_label.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace chargen::ui {

namespace {

// A wheel notch or an arrow key moves the lines as far as a scroll area's would.
constexpr int kSingleStep = 20;

}  // namespace

CardLabel::CardLabel(QWidget* parent) : CaptionLabel(parent) {
    setFitsToBox(false);
    setFocusPolicy(Qt::NoFocus);
}

void CardLabel::keepClearBelow(int pixels) {
    clearBelow_ = std::max(pixels, 0);
    refit();
}

int CardLabel::shownHeight() const {
    return std::max(height() - clearBelow_, 0);
}

int CardLabel::linesHeight() const {
    return heightForWidth(wrapWidth());
}

int CardLabel::wrapWidth() const {
    return scrolls() ? std::max(width() - bar_->width(), 0) : width();
}

void CardLabel::contentChanged() {
    // A card takes the focus, so its lines can be scrolled from the keyboard, only while it shows some.
    setFocusPolicy(text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    refit();
}

// Shows the scroll bar while the lines at the card's whole width are taller than the box, and wraps them
// beside it then.
void CardLabel::refit() {
    const bool needed = heightForWidth(width()) > shownHeight();
    if (needed && bar_ == nullptr) {
        bar_ = new QScrollBar(Qt::Vertical, this);
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setSingleStep(kSingleStep);
        connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    if (bar_ != nullptr) {
        const int barWidth = bar_->sizeHint().width();
        bar_->setGeometry(width() - barWidth, 0, barWidth, shownHeight());
        bar_->setVisible(needed);
        bar_->setRange(0, needed ? std::max(linesHeight() - shownHeight(), 0) : 0);
        bar_->setPageStep(shownHeight());
    }
    update();
}

void CardLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setClipRect(0, 0, wrapWidth(), shownHeight());
    drawLines(painter, scrolls() ? -bar_->value() : 0, shownHeight());
}

void CardLabel::resizeEvent(QResizeEvent* event) {
    CaptionLabel::resizeEvent(event);
    refit();
}

// The keys a scroll area takes: they move the lines, or nothing where there is nothing to move.
void CardLabel::keyPressEvent(QKeyEvent* event) {
    const auto step = [this](QAbstractSlider::SliderAction action) {
        if (bar_ != nullptr) {
            bar_->triggerAction(action);
        }
    };
    if (event->matches(QKeySequence::MoveToPreviousPage)) {
        step(QAbstractSlider::SliderPageStepSub);
    } else if (event->matches(QKeySequence::MoveToNextPage)) {
        step(QAbstractSlider::SliderPageStepAdd);
    } else if (event->key() == Qt::Key_Up) {
        step(QAbstractSlider::SliderSingleStepSub);
    } else if (event->key() == Qt::Key_Down) {
        step(QAbstractSlider::SliderSingleStepAdd);
    } else if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        CaptionLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The wheel scrolls the lines; at their end, or on a card that does not scroll, it goes on to the window.
void CardLabel::wheelEvent(QWheelEvent* event) {
    if (scrolls()) {
        QCoreApplication::sendEvent(bar_, event);
        return;
    }
    event->ignore();
}

}  // namespace chargen::ui
