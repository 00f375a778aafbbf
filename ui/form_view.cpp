#include "ui/form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "ui/accessibility.h"
#include "ui/caption_label.h"
#include "ui/card_label.h"
#include "ui/combo_box.h"
#include "ui/combo_line_edit.h"
#include "ui/fonts.h"
#include "ui/frame_box.h"
#include "ui/text.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"

namespace chargen::ui {

namespace {

// The pictures are resources named after the picture ("logo" is :/chargen/logo.png).
QPixmap pictureFor(const Control& control) {
    if (control.picture.empty()) {
        return {};
    }
    return QPixmap(QStringLiteral(":/chargen/%1.png").arg(toQString(control.picture)));
}

// Unticking the checked button of an exclusive group is refused by Qt; the model may still clear it.
void setRadioChecked(QRadioButton* radio, bool checked) {
    if (radio->isChecked() == checked) {
        return;
    }
    if (checked) {
        radio->setChecked(true);
        return;
    }
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// A card with nothing on it yet: shown, it draws nothing, and takes no focus.
bool drawsNothing(const Control& control) {
    return control.kind == ControlKind::Label && control.scrolls && control.caption.empty();
}

// The margin kept below and right of the lowest and rightmost control when the window has to grow.
constexpr int kGrowMarginTwips = 120;

}  // namespace

FormView::FormView(FormModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    installAccessibleCaptionLabels();
    setFont(fontFor(model_.window().defaultFont));
    bound_.resize(static_cast<std::size_t>(model_.controlCount()));
    for (ControlId id = 0; id < model_.controlCount(); ++id) {
        if (model_.isShown(id) && !drawsNothing(model_.control(id))) {
            ensure(id);
        }
    }
    model_.setObserver(this);
}

const FormView::Bound& FormView::ensure(ControlId id) const {
    if (bound_.at(static_cast<std::size_t>(id)).placed == nullptr) {
        const_cast<FormView*>(this)->build(id);
    }
    return bound_[static_cast<std::size_t>(id)];
}

void FormView::build(ControlId id) {
    const Control& c = model_.control(id);
    QWidget* parentWidget = c.container ? ensure(*c.container).face : this;
    const Bound bound = create(id, parentWidget);
    bound.placed->setObjectName(toQString(model_.refText(id)));
    bound.placed->setGeometry(rectFromTwips(c.place, logicalDpiX(), logicalDpiY()));
    const QFont& font = fontFor(c, model_.window());
    useFont(*bound.placed, font);
    useFont(*bound.face, font);
    if (c.kind == ControlKind::Frame) {
        // A frame is raised each time it shows. Made at the bottom, it moves as it is raised, which marks its
        // whole box to be drawn at once; one made on top would be drawn with its new controls, and then each
        // of those drawn a second time.
        bound.placed->lower();
    } else {
        // Stacked as if made in table order: below the first control after it that already has a widget.
        for (ControlId later = id + 1; later < model_.controlCount(); ++later) {
            const Bound& other = bound_[static_cast<std::size_t>(later)];
            if (other.placed != nullptr && other.placed->parentWidget() == parentWidget) {
                bound.placed->stackUnder(other.placed);
                break;
            }
        }
    }
    bound_[static_cast<std::size_t>(id)] = bound;
    byPlaced_[bound.placed] = id;
    nameForAccessibility(id, bound);
    placeInTabOrder(id);
    connectInput(id, bound);
    showCaption(id);
    showText(id);
    showValue(id);
    showVisible(id);
}

namespace {

// The widget of a control that Tab stops at, if any: the field, button or card itself.
QWidget* tabStop(QWidget* face, QWidget* placed) {
    if (face != nullptr && (face->focusPolicy() & Qt::TabFocus) != 0) {
        return face;
    }
    // A card takes the focus only while it has something to show, but keeps its place in the order.
    if (qobject_cast<CardLabel*>(placed) != nullptr) {
        return placed;
    }
    if (placed != nullptr && (placed->focusPolicy() & Qt::TabFocus) != 0) {
        return placed;
    }
    return nullptr;
}

}  // namespace

// Tab follows the order of the tables, whatever order the widgets were made in. Widgets are mostly made
// in table order, so a new one goes after the nearest earlier control that has one; one made before all
// of those puts the whole chain in order again. Hidden widgets stay in the chain; Tab passes over them.
void FormView::placeInTabOrder(ControlId id) {
    const Bound& bound = bound_[static_cast<std::size_t>(id)];
    QWidget* stop = tabStop(bound.face, bound.placed);
    if (stop == nullptr) {
        return;
    }
    for (ControlId earlier = id - 1; earlier >= 0; --earlier) {
        const Bound& other = bound_[static_cast<std::size_t>(earlier)];
        if (QWidget* before = tabStop(other.face, other.placed)) {
            setTabOrder(before, stop);
            return;
        }
    }
    QWidget* previous = stop;
    for (ControlId later = id + 1; later < model_.controlCount(); ++later) {
        const Bound& other = bound_[static_cast<std::size_t>(later)];
        if (QWidget* next = tabStop(other.face, other.placed)) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
}

// Captioned controls are named by their caption; the rest by the name table.
void FormView::nameForAccessibility(ControlId id, const Bound& bound) {
    const QString name = accessibleNameFor(model_, id);
    if (name.isEmpty()) {
        return;
    }
    bound.face->setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(bound.face)) {
        combo->lineEdit()->setAccessibleName(name);
        // On Linux Qt names a combo box by its current text and ignores its accessible name; the name then
        // comes from a label that is its buddy, as a field's name beside it would be.
        auto* buddy = new QLabel(name, combo->parentWidget());
        buddy->setBuddy(combo);
        buddy->hide();
    }
}

// A frame shown for the first time brings the widgets of its shown controls with it.
void FormView::ensureShownWithin(ControlId frame) {
    for (ControlId id = 0; id < model_.controlCount(); ++id) {
        if (model_.control(id).container == frame && model_.isShown(id)) {
            ensure(id);
            if (model_.control(id).kind == ControlKind::Frame) {
                ensureShownWithin(id);
            }
        }
    }
}

FormView::~FormView() {
    model_.setObserver(nullptr);
}

std::optional<ControlId> FormView::controlOf(const QWidget* placedWidget) const {
    const auto it = byPlaced_.find(placedWidget);
    if (it == byPlaced_.end()) {
        return std::nullopt;
    }
    return it->second;
}

QSize FormView::sizeHint() const {
    int width = model_.window().clientWidth;
    int height = model_.window().clientHeight;
    for (ControlId id = 0; id < model_.controlCount(); ++id) {
        const Control& c = model_.control(id);
        if (!c.container) {
            width = std::max(width, c.place.left + c.place.width + kGrowMarginTwips);
            height = std::max(height, c.place.top + c.place.height + kGrowMarginTwips);
        }
    }
    return {twipsToPixels(width, logicalDpiX()), twipsToPixels(height, logicalDpiY())};
}

FormView::Bound FormView::create(ControlId id, QWidget* parent) {
    const Control& c = model_.control(id);
    switch (c.kind) {
        case ControlKind::Label:
            return createLabel(id, parent);
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->installEventFilter(this);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setPlaceholderText(toQString(c.placeholder));
            return {edit, edit};
        }
        case ControlKind::ComboBox: {
            auto* combo = new ComboBox(parent);
            combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
            // The combo box hands its keys to its line without the line's filters, so both are watched.
            combo->installEventFilter(this);
            combo->lineEdit()->installEventFilter(this);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // Inline completion would write more than was typed into the text.
            combo->setCompleter(nullptr);
            // All at once: the list model tells the box of one insertion, where item by item it would tell
            // it of each.
            QStringList items;
            items.reserve(static_cast<qsizetype>(c.list.size()));
            for (const auto& item : c.list) {
                items << toQString(item);
            }
            combo->addItems(items);
            combo->setCurrentIndex(-1);
            // A word in the empty box that says what it takes; it is no Text of the control.
            if (auto* line = qobject_cast<ComboLineEdit*>(combo->lineEdit())) {
                line->setHint(toQString(c.placeholder));
            }
            return {combo, combo};
        }
        case ControlKind::CheckBox: {
            auto* box = new WrappingCheckBox(parent);
            return {box, box};
        }
        case ControlKind::OptionButton: {
            // Radio buttons are exclusive per parent widget, so the buttons of one frame are one group.
            auto* radio = new WrappingRadioButton(parent);
            return {radio, radio};
        }
        case ControlKind::CommandButton: {
            auto* button = new WrappingButton(parent);
            // Enter presses the focused button, as Space does.
            button->setAutoDefault(true);
            return {button, button};
        }
        case ControlKind::Frame: {
            auto* frame = new FrameBox(parent);
            // Opaque: option panels shown at one place lie over each other, and only the top one shows.
            frame->setAutoFillBackground(true);
            clickable_[frame] = id;
            frame->installEventFilter(this);
            return {frame, frame};
        }
        case ControlKind::Image: {
            auto* image = new QLabel(parent);
            image->setScaledContents(true);
            image->setPixmap(pictureFor(c));
            clickable_[image] = id;
            image->installEventFilter(this);
            return {image, image};
        }
    }
    return {};
}

FormView::Bound FormView::createLabel(ControlId id, QWidget* parent) {
    const Control& control = model_.control(id);
    // An auto-sized label keeps the place and size of the table as its box; the caption is drawn at its
    // full width from the same corner, above the box, as such a label grows to fit its text.
    QWidget* box = control.autoSize ? new QWidget(parent) : nullptr;
    CaptionLabel* label = nullptr;
    if (control.scrolls && box == nullptr) {
        auto* card = new CardLabel(parent);
        card->keepClearBelow(overlapWithTotalLine(id));
        label = card;
    } else {
        label = new CaptionLabel(parent);
    }
    label->setAlignment(control.alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft);
    clickable_[label] = id;
    label->installEventFilter(this);
    label->setToolTip(toQString(control.toolTip));
    if (box != nullptr) {
        label->setWordWrap(false);
        return {box, label};
    }
    return {label, label};
}

void FormView::connectInput(ControlId id, const Bound& bound) {
    if (auto* combo = qobject_cast<QComboBox*>(bound.face)) {
        // activated comes only from the user; the item's text, not whatever the edit line holds.
        connect(combo, &QComboBox::activated, this, [this, id, combo](int index) {
            runUserCommand([&] { model_.userPick(id, combo->itemText(index).toStdString()); });
        });
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { model_.userType(id, text.toStdString()); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(bound.face)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, id](const QString& text) { model_.userType(id, text.toStdString()); });
    } else if (auto* box = qobject_cast<QCheckBox*>(bound.face)) {
        connect(box, &QCheckBox::clicked, this,
                [this, id](bool checked) { runUserCommand([&] { model_.userCheck(id, checked ? 1 : 0); }); });
    } else if (auto* radio = qobject_cast<QRadioButton*>(bound.face)) {
        connect(radio, &QRadioButton::clicked, this,
                [this, id] { runUserCommand([&] { model_.userSelect(id); }); });
    } else if (auto* button = qobject_cast<QPushButton*>(bound.face)) {
        connect(button, &QPushButton::clicked, this,
                [this, id] { runUserCommand([&] { model_.userClick(id); }); });
    }
}

void FormView::runUserCommand(const std::function<void()>& command) {
    const QPointer<QWidget> focused = window()->focusWidget();
    shownByCommand_.clear();
    recordingShown_ = true;
    command();
    recordingShown_ = false;
    // A command that hid the control with the focus hands it on to what the command brought up ("Add
    // Challenges" to the new challenge's list), not to whatever follows in the Tab order.
    if (focused.isNull() || !focused->isVisible()) {
        focusFirstShown();
    }
}

void FormView::focusFirstShown() {
    std::sort(shownByCommand_.begin(), shownByCommand_.end());
    for (const ControlId id : shownByCommand_) {
        const Bound& bound = bound_[static_cast<std::size_t>(id)];
        QWidget* stop = tabStop(bound.face, bound.placed);
        if (model_.isShown(id) && stop != nullptr && (stop->focusPolicy() & Qt::TabFocus) != 0 &&
            stop->isVisible()) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

int FormView::overlapWithTotalLine(ControlId id) const {
    const Control& sheet = model_.control(id);
    if (sheet.container) {
        return 0;
    }
    const int bottom = sheet.place.top + sheet.place.height;
    int clearFrom = bottom;
    for (ControlId lineId = 0; lineId < model_.controlCount(); ++lineId) {
        if (!model_.control(lineId).keptClear) {
            continue;
        }
        const Twips& line = model_.control(lineId).place;
        const bool across =
            line.left < sheet.place.left + sheet.place.width && sheet.place.left < line.left + line.width;
        if (across && line.top > sheet.place.top && line.top < clearFrom) {
            clearFrom = line.top;
        }
    }
    return twipsToPixels(bottom - clearFrom, logicalDpiY());
}

void FormView::titleChanged() {
    QWidget* shownIn = window();
    const QString title = toQString(model_.title());
    shownIn->setWindowTitle(title);
    // A title without the marker's place (no file yet) shows no marker.
    shownIn->setWindowModified(model_.modified() && title.contains(QStringLiteral("[*]")));
}

void FormView::menuCommandChanged(const MenuCommandSpec& command) {
    if (menuCommandChanged_) {
        menuCommandChanged_(command);
    }
}

void FormView::propertyChanged(ControlId id, Property property) {
    if (recordingShown_ && property == Property::Visible && model_.control(id).visible) {
        shownByCommand_.push_back(id);
    }
    if (bound_[static_cast<std::size_t>(id)].placed == nullptr) {
        // No widget yet: it takes every property from the model when it is made. Made now if it shows, or
        // if it is an empty card that is shown and now has something to show.
        if (model_.isShown(id)) {
            ensure(id);
            if (model_.control(id).kind == ControlKind::Frame) {
                ensureShownWithin(id);
            }
        }
        return;
    }
    if (property == Property::Visible && model_.isShown(id) &&
        model_.control(id).kind == ControlKind::Frame) {
        ensureShownWithin(id);
    }
    switch (property) {
        case Property::Visible:
            showVisible(id);
            break;
        case Property::Caption:
            showCaption(id);
            break;
        case Property::Text:
            showText(id);
            break;
        case Property::Value:
            showValue(id);
            break;
    }
}

void FormView::showVisible(ControlId id) {
    const Bound& bound = ensure(id);
    const bool visible = model_.control(id).visible;
    bound.placed->setVisible(visible);
    if (visible && model_.control(id).kind == ControlKind::Frame) {
        // The panel shown last is the one being worked on.
        bound.placed->raise();
    }
    if (bound.face != bound.placed && bound.face->parentWidget() == bound.placed->parentWidget()) {
        bound.face->setVisible(visible);
    }
}

void FormView::showCaption(ControlId id) {
    const Control& c = model_.control(id);
    if (!hasCaption(c.kind)) {
        return;
    }
    QWidget* widget = face(id);
    const QSignalBlocker blocker(widget);
    const QString caption = toQString(c.caption);
    if (auto* label = qobject_cast<CaptionLabel*>(widget)) {
        label->setText(caption);
        if (c.autoSize) {
            fitAutoSizeLabel(id);
        }
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        setButtonCaption(*button, caption);
    }
}

void FormView::showText(ControlId id) {
    const Control& c = model_.control(id);
    if (!hasText(c.kind)) {
        return;
    }
    const QString text = toQString(c.text);
    // Only a real difference is written back, so typing keeps its cursor and selection.
    if (auto* combo = qobject_cast<ComboBox*>(face(id))) {
        if (combo->currentText() != text) {
            combo->showText(text);
        } else {
            // Typed: the line is as the user left it, and only its current item has to follow.
            combo->followText();
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(face(id))) {
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    }
}

void FormView::showValue(ControlId id) {
    const Control& c = model_.control(id);
    QWidget* widget = face(id);
    const QSignalBlocker blocker(widget);
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        setRadioChecked(radio, c.value != 0);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(c.value == 1);
    }
}

void FormView::fitAutoSizeLabel(ControlId id) {
    const Bound& bound = ensure(id);
    const QRect box = bound.placed->geometry();
    const QSize text = bound.face->sizeHint();
    bound.face->setGeometry(box.x(), box.y(), std::max(box.width(), text.width()),
                            std::max(box.height(), text.height()));
}

namespace {

// The keys of the Edit menu's Undo and Redo.
bool isUndoOrRedoKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    // A text box would take Ctrl+Z for an undo of its own, which takes back its keys one by one, unseen by
    // the window's history: the window's Undo and Redo have those keys, in every box.
    if (event->type() == QEvent::ShortcutOverride && isUndoOrRedoKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const auto it = clickable_.find(widget);
    if (it == clickable_.end()) {
        return QWidget::eventFilter(watched, event);
    }
    const ControlId id = it->second;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                return true;
            }
            // A click is a press and a release on the same control; the second press of a double click
            // makes no second Click.
            if (event->type() == QEvent::MouseButtonPress) {
                pressed_ = widget;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                const bool clicked =
                    pressed_ == widget && widget->rect().contains(mouse->position().toPoint());
                pressed_ = nullptr;
                if (clicked) {
                    runUserCommand([&] { model_.userClick(id); });
                }
            }
            return true;
        }
        case QEvent::ContextMenu:
            showContextMenu(id, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// Opened without a loop of its own, so that the choice runs as any other input of the user does.
void FormView::showContextMenu(ControlId id, QPoint at) {
    const auto items = model_.contextItems(id);
    if (items.empty()) {
        return;
    }
    auto* menu = new QMenu(this);
    for (const auto& item : items) {
        menu->addAction(toQString(item), this, [this, id, item] {
            runUserCommand([&] { model_.userChooseContextItem(id, item); });
        });
    }
    // Gone once closed, with or without a choice; the choice is made before it goes.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(at);
}

}  // namespace chargen::ui
