#include "tools/character-script/gui_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/form1.h"
#include "tools/character-script/player.h"
#include "ui/caption_label.h"
#include "ui/dialog_window.h"
#include "ui/form_view.h"
#include "ui/handbook_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/qt_platform.h"
#include "ui/text.h"
#include "ui/twips.h"

namespace chargen::script {

namespace {

QString qt(const std::string& text) {
    return ui::toQString(text);
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, const NoDisplay& noDisplay) {
    return ui::makeApplication(argc, argv, noDisplay, kScenarioError);
}

// Qt's file dialog reads its last folder, its history and its view from the user's settings
// (~/.config/QtProject.conf, written under a lock file) and writes them back as it closes, for the next
// dialog of any Qt program. A run keeps them for itself, in a folder it removes at its end, as it keeps its
// recent files: runs side by side (in other build folders, other checkouts, CI's passes) then share no
// file, and the user's own dialogs are left as they were. Where no such folder can be made, Qt's own
// places stay.
class RunOwnSettings {
  public:
    RunOwnSettings() {
        if (!folder_.isValid()) {
            return;
        }
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, folder_.filePath(QStringLiteral("user")));
            QSettings::setPath(format, QSettings::SystemScope, folder_.filePath(QStringLiteral("system")));
        }
    }

  private:
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/character-script-settings-XXXXXX")};
};

// The offscreen platform notes each native window a backing store was flushed to, and forgets them only
// when the store is resized. A menu gets a new native window every time it opens, so over a long run
// those notes pile up; emptying the closed menu's store drops them, and the next opening sizes it again.
void forgetClosedMenusPicture(QMenu& menu) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || menu.isVisible()) {
        return;
    }
    if (QBackingStore* store = menu.backingStore()) {
        store->resize(QSize());
    }
}

// A point of the widget that none of its shown children covers, so a click there is the widget's own
// (a frame's border or caption rather than a control inside it).
QPoint uncoveredPoint(const QWidget& widget) {
    const QPoint centre = widget.rect().center();
    if (widget.childAt(centre) == nullptr) {
        return centre;
    }
    constexpr int kStep = 3;
    for (int y = 1; y < widget.height(); y += kStep) {
        for (int x = 1; x < widget.width(); x += kStep) {
            if (widget.childAt(x, y) == nullptr) {
                return {x, y};
            }
        }
    }
    return centre;
}

// The middle of the part of the widget that is on screen: a card scrolled inside its box is clicked
// where the user sees it.
QPoint visibleCentre(const QWidget& widget) {
    const QRect visible = widget.visibleRegion().boundingRect();
    return visible.isEmpty() ? widget.rect().center() : visible.center();
}

// Where a user clicks a button: its middle, or, for a check box or option button that takes clicks only
// on its box and caption (its mask), the middle of the largest part of those.
QPoint clickPoint(const QAbstractButton& button) {
    QRect largest;
    for (const QRect& part : button.mask()) {
        if (part.width() * part.height() > largest.width() * largest.height()) {
            largest = part;
        }
    }
    return largest.isEmpty() ? button.rect().center() : largest.center();
}

void press(QAbstractButton* button) {
    if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(*button));
    }
}

// The key that types one character. ASCII goes through QTest's table, so Escape, Tab and Return are those
// keys; anything else carries its text on an otherwise unknown key, as an input method delivers it.
void pressCharacter(QWidget* target, const QString& character) {
    if (character.size() == 1 && character.at(0).unicode() < 0x80) {
        QTest::keyClick(target, static_cast<char>(character.at(0).unicode()));
    } else {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

// Replaces the line's text as a user does: click into it, select all, type. Characters that keys type go
// in a run at a time, each run on one key event that carries its text, as an input method commits a
// phrase: the line lays its whole text out again on every change, so a key for each character would
// cost the square of the text's length. A run of characters that no key types (line breaks, control
// characters) goes in as a paste would put it.
void typeInto(QLineEdit* edit, const QString& text) {
    // The line keeps every character ever taken out or put in for its undo, and each typing replaces the
    // whole text: over a long run that grows without bound. Only this typing stays to be undone.
    {
        const QSignalBlocker quiet(edit);
        edit->setText(edit->text());
    }
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        if (!edit->text().isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        }
        return;
    }
    qsizetype runStart = 0;
    bool runPrintable = false;
    const auto putRun = [&](qsizetype end) {
        if (end == runStart) {
            return;
        }
        const QString run = text.mid(runStart, end - runStart);
        if (runPrintable) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, run, Qt::NoModifier);
        } else {
            edit->insert(run);
        }
        runStart = end;
    };
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
        const bool printable = QChar::isPrint(code);
        if (printable != runPrintable) {
            putRun(at);
            runPrintable = printable;
        }
        at += pair ? 2 : 1;
    }
    putRun(text.size());
}

class GuiDriver final : public QObject, public Driver {
  public:
    GuiDriver(EventSink& sink, int& argc, char** argv, const NoDisplay& noDisplay)
        : sink_(sink),
          app_(makeApplication(argc, argv, noDisplay)),
          form1_(platform_),
          main_(form1_.model()) {
        platform_.setMainWindow(&main_);
        platform_.forTheScenarioRunner();
        ui::connectMainWindow(main_, form1_, platform_);
        // Print goes to the default printer as the program's does; a page that no printer took is the
        // program's message box, not a print.
        connect(&platform_, &ui::QtPlatform::mainWindowPrinted, this, [this] { sink_.printed(kMainWindow); });
        connect(&platform_, &ui::QtPlatform::sheetExported, this,
                [this](const QString& path) { sink_.exported(path.toStdString()); });
        connect(&platform_, &ui::QtPlatform::aboutWindowCreated, this,
                [this](ui::DialogWindow* window) { window->installEventFilter(this); });
        connect(&platform_, &ui::QtPlatform::handbookWindowCreated, this,
                [this](ui::HandbookWindow* window) { window->installEventFilter(this); });
        dialogs_.setInterval(0);
        connect(&dialogs_, &QTimer::timeout, this, [this] { answerDialogs(); });

        main_.show();
        main_.installEventFilter(this);
        (void)QTest::qWaitForWindowExposed(&main_);
    }

    ~GuiDriver() override {
        // Tearing the windows down is not the user closing them.
        main_.removeEventFilter(this);
        if (ui::DialogWindow* about = platform_.aboutWindow()) {
            about->removeEventFilter(this);
        }
        if (ui::HandbookWindow* handbook = platform_.handbookWindow()) {
            handbook->removeEventFilter(this);
        }
    }

    GuiDriver(const GuiDriver&) = delete;
    GuiDriver& operator=(const GuiDriver&) = delete;

    bool isOpen(std::string_view window) const override {
        return window == kHandbookWindow ? platform_.handbookWindow() != nullptr : view(window) != nullptr;
    }

    std::optional<ControlReading> read(std::string_view window, const ParsedRef& ref) override {
        const ui::FormView* form = view(window);
        const auto id = form != nullptr ? form->model().find(ref.name, ref.index) : std::nullopt;
        if (!id) {
            return std::nullopt;
        }
        return reading(window, *form, *id);
    }

    std::vector<ControlReading> readAll(std::string_view window) override {
        std::vector<ControlReading> all;
        if (const ui::FormView* form = view(window)) {
            for (ControlId id = 0; id < form->model().controlCount(); ++id) {
                all.push_back(reading(window, *form, id));
            }
        }
        return all;
    }

    const CharacterState& state() const override { return form1_.state(); }
    Character record() const override { return form1_.record(); }
    const std::vector<MenuSpec>& menus() const override { return form1_.model().menus(); }
    int itemCount(std::string_view /*command*/) override {
        return static_cast<int>(platform_.recentFiles().size());
    }

    std::string title() const override {
        // As the window manager gets it: Qt puts "*" where the marker "[*]" stands while the window is
        // modified, and writes "[*][*]" out as "[*]".
        if (const QWindow* window = main_.windowHandle(); window != nullptr) {
            return window->title().toStdString();
        }
        return main_.windowTitle().toStdString();
    }

    void chooseMenuItem(std::string_view command, int item) override {
        QMenu* menu = main_.commandMenu(command);
        QAction* submenuAction = main_.commandAction(command);
        QMenu* submenu = submenuAction != nullptr ? submenuAction->menu() : nullptr;
        if (menu == nullptr || submenu == nullptr) {
            return;
        }
        activateMainWindow();
        act([&] {
            openFromMenuBar(*menu);
            // "Open Recent" is made the current command and Right opens its submenu, as the keys do for a
            // user; hovering opens it only after a delay, and not again where the pointer was left.
            menu->setActiveAction(submenuAction);
            QTest::keyClick(menu, Qt::Key_Right);
            (void)QTest::qWaitFor([submenu] { return submenu->isVisible(); });
            (void)QTest::qWaitForWindowExposed(submenu);
            keepFocusWhileMenuIsOpen();
            const auto entries = submenu->actions();
            if (item >= 1 && item <= entries.size()) {
                QTest::mouseClick(submenu, Qt::LeftButton, {},
                                  submenu->actionGeometry(entries.at(item - 1)).center());
            }
        });
        forgetClosedMenusPicture(*submenu);
        forgetClosedMenusPicture(*menu);
    }

    void chooseMenu(std::string_view command) override {
        QMenu* menu = main_.commandMenu(command);
        QAction* action = main_.commandAction(command);
        if (menu == nullptr || action == nullptr) {
            return;
        }
        activateMainWindow();
        act([&] {
            // Open the menu from its title in the menu bar, then click the command in it.
            openFromMenuBar(*menu);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        forgetClosedMenusPicture(*menu);
    }

    void pressShortcut(std::string_view shortcut) override {
        const QKeySequence sequence(qt(std::string(shortcut)));
        if (sequence.isEmpty()) {
            return;
        }
        activateMainWindow();
        const QKeyCombination key = sequence[0];
        // Where a user's keys go: into the control that has the focus, if one of the window's has it.
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused != nullptr && focused->window() == &main_ ? focused : &main_;
        act([&] { QTest::keyClick(target, key.key(), key.keyboardModifiers()); });
    }

    void click(std::string_view window, const ParsedRef& ref) override {
        QWidget* target = face(window, ref);
        if (target == nullptr) {
            return;
        }
        act([&] {
            QPoint at = target->rect().center();
            if (qobject_cast<QGroupBox*>(target) != nullptr) {
                at = uncoveredPoint(*target);
            } else if (qobject_cast<QAbstractButton*>(target) == nullptr) {
                at = visibleCentre(*target);
            }
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        });
    }

    void pick(std::string_view window, const ParsedRef& ref, const std::string& item) override {
        auto* combo = qobject_cast<QComboBox*>(face(window, ref));
        if (combo == nullptr) {
            return;
        }
        const int row = combo->findText(qt(item), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row < 0) {
            return;
        }
        act([&] {
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            (void)QTest::qWaitForWindowExposed(list->window());
            const QModelIndex index = combo->model()->index(row, combo->modelColumn());
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        });
    }

    void type(std::string_view window, const ParsedRef& ref, const std::string& text) override {
        QWidget* target = face(window, ref);
        auto* combo = qobject_cast<QComboBox*>(target);
        QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
        if (edit == nullptr) {
            return;
        }
        act([&] { typeInto(edit, qt(text)); });
    }

    void tick(std::string_view window, const ParsedRef& ref) override { clickButton(window, ref); }
    void select(std::string_view window, const ParsedRef& ref) override { clickButton(window, ref); }

    void pressKey(std::string_view window, const std::string& character) override {
        // The main window's keys go to the window itself: its handlers take no key, and a key sent to
        // whichever box has the focus would type into it, which a scenario's key does not mean.
        QWidget* target = nullptr;
        if (window == kMainWindow && main_.isVisible()) {
            target = &main_;
        } else if (ui::DialogWindow* about = window == kAboutWindow ? platform_.aboutWindow() : nullptr) {
            target = about->focusWidget() != nullptr ? about->focusWidget() : about;
        }
        if (target == nullptr) {
            return;
        }
        act([&] { pressCharacter(target, qt(character)); });
    }

    void closeWindow(std::string_view window) override {
        QWidget* target = nullptr;
        if (window == kMainWindow && main_.isVisible()) {
            target = &main_;
        } else if (window == kAboutWindow) {
            target = platform_.aboutWindow();
        } else if (window == kHandbookWindow) {
            target = platform_.handbookWindow();
        }
        if (target == nullptr) {
            return;
        }
        // The close button: the window asks about unsaved changes itself, and may stay open.
        act([&] { target->close(); });
    }

    std::vector<std::string> contextItems(std::string_view window, const ParsedRef& ref) override {
        std::vector<std::string> items;
        QMenu* menu = openContextMenu(window, ref);
        if (menu == nullptr) {
            return items;
        }
        for (const QAction* action : menu->actions()) {
            items.push_back(action->text().toStdString());
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return items;
    }

    void chooseContextItem(std::string_view window, const ParsedRef& ref, const std::string& item) override {
        act([&] {
            QMenu* menu = openContextMenu(window, ref);
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == qt(item)) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
    }

  protected:
    // The windows coming and going, reported as they are shown and hidden.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool hidden = event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible();
        if (watched == &main_) {
            if (hidden && mainOpen_) {
                mainOpen_ = false;
                sink_.windowClosed(kMainWindow);
                reportIfEnded();
            }
        } else if (qobject_cast<ui::DialogWindow*>(watched) != nullptr) {
            followWindow(event, hidden, aboutOpen_, kAboutWindow);
        } else if (qobject_cast<ui::HandbookWindow*>(watched) != nullptr) {
            followWindow(event, hidden, handbookOpen_, kHandbookWindow);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // A window beside the main one, shown or hidden: open says whether it was reported open.
    void followWindow(const QEvent* event, bool hidden, bool& open, std::string_view window) {
        if (event->type() == QEvent::Show && !open) {
            open = true;
            sink_.windowOpened(window);
        } else if (hidden && open) {
            open = false;
            sink_.windowClosed(window);
            reportIfEnded();
        }
    }

    const ui::FormView* view(std::string_view window) const {
        if (window == kMainWindow) {
            return main_.isVisible() ? &main_.view() : nullptr;
        }
        if (window == kAboutWindow) {
            const ui::DialogWindow* about = platform_.aboutWindow();
            return about != nullptr ? &about->view() : nullptr;
        }
        return nullptr;
    }

    QWidget* face(std::string_view window, const ParsedRef& ref) const {
        const ui::FormView* form = view(window);
        const auto id = form != nullptr ? form->model().find(ref.name, ref.index) : std::nullopt;
        return id ? form->face(*id) : nullptr;
    }

    // A right click where the user sees the control, and the context menu it opened; null for none. A
    // click sent to the widget itself does not pass the window that makes the context menu event of a
    // right click, so the event follows the click as the window would send it.
    QMenu* openContextMenu(std::string_view window, const ParsedRef& ref) {
        QWidget* target = face(window, ref);
        if (target == nullptr) {
            return nullptr;
        }
        activateMainWindow();
        const QPoint at = visibleCentre(*target);
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return nullptr;
        }
        (void)QTest::qWaitForWindowExposed(menu);
        keepFocusWhileMenuIsOpen();
        return menu;
    }

    void clickButton(std::string_view window, const ParsedRef& ref) {
        if (auto* button = qobject_cast<QAbstractButton*>(face(window, ref))) {
            act([&] { press(button); });
        }
    }

    // Runs one user action with the modal boxes it brings up answered as they come, then lets the
    // windows it closed go.
    template <typename Action>
    void act(Action action) {
        dialogs_.start();
        action();
        dialogs_.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // As the user's click on its title bar would. The window itself is asked: QWidget::activateWindow()
    // does nothing while a hidden popup of the window, a combo box's list, still holds the focus.
    void activateMainWindow() {
        QWindow* handle = main_.windowHandle();
        if (main_.isVisible() && !main_.isActiveWindow() && handle != nullptr) {
            handle->requestActivate();
            (void)QTest::qWaitFor([this] { return main_.isActiveWindow(); });
        }
    }

    // A click on the menu's title in the menu bar, and the menu open.
    void openFromMenuBar(QMenu& menu) {
        QMenuBar* bar = main_.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
        (void)QTest::qWaitForWindowExposed(&menu);
        keepFocusWhileMenuIsOpen();
    }

    // Offscreen makes an open menu the focus window, and a menu drops its native window as it closes, which
    // clears the focus window without undoing Qt's link from that window to the application's focus
    // tracking: one more link for every menu opened. As on a desktop, the main window keeps the focus
    // while its menu is open, and the menu closes as a window without it. Only offscreen: on X the open
    // menu holds the keyboard and keeps the focus window, and without a window manager nothing would
    // ever hand it back, so the wait would run to its timeout at every menu.
    void keepFocusWhileMenuIsOpen() {
        QWindow* handle = main_.windowHandle();
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && handle != nullptr &&
            QGuiApplication::focusWindow() != handle) {
            handle->requestActivate();
            (void)QTest::qWaitFor([handle] { return QGuiApplication::focusWindow() == handle; });
        }
    }

    // Called by the timer inside the modal box's own event loop.
    void answerDialogs() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* question = qobject_cast<QMessageBox*>(modal);
            question != nullptr && question->icon() == QMessageBox::Question) {
            answerQuestion(*question);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            sink_.messageShown(box->text().toStdString(), box->windowTitle().toStdString());
            press(box->button(QMessageBox::Ok));
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            answerFileDialog(*files);
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            const auto answer = sink_.inputRequested(input->labelText().toStdString());
            auto* buttons = input->findChild<QDialogButtonBox*>();
            if (answer && !answer->cancelled) {
                typeInto(input->findChild<QLineEdit*>(), qt(answer->text));
                press(buttons->button(QDialogButtonBox::Ok));
            } else {
                press(buttons->button(QDialogButtonBox::Cancel));
            }
        } else {
            // Nothing of this program's; closed rather than waited on for ever.
            modal->close();
        }
    }

    void answerQuestion(QMessageBox& box) {
        std::vector<std::string> captions;
        for (QAbstractButton* button : box.buttons()) {
            captions.push_back(button->text().remove(QLatin1Char('&')).toStdString());
        }
        const auto reply =
            sink_.questionAsked(box.text().toStdString(), box.windowTitle().toStdString(), captions);
        QAbstractButton* pressed = box.escapeButton();
        for (QAbstractButton* button : box.buttons()) {
            if (reply && button->text().remove(QLatin1Char('&')).toStdString() == *reply) {
                pressed = button;
            }
        }
        press(pressed);
    }

    // The path goes into the dialog's file name field and is accepted with Enter, as a user does it.
    void answerFileDialog(QFileDialog& dialog) {
        // The timer goes on firing while the path is being accepted: the dialog is answered once.
        if (answering_ == &dialog) {
            return;
        }
        const QPointer<QFileDialog> guard(&dialog);
        answering_ = &dialog;
        const bool open = dialog.acceptMode() == QFileDialog::AcceptOpen;
        const bool pdf = dialog.defaultSuffix() == QLatin1String("pdf");
        const auto choice = sink_.fileRequested(open ? "open" : pdf ? "export" : "save");
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!choice || choice->cancelled || name == nullptr) {
            answering_ = nullptr;
            dialog.reject();
            return;
        }
        // Qt's dialog may answer the path with a box of its own ("file not found"), in a loop of its own
        // that the dialogs' timer, busy in this call, does not reach: a timer of this call's closes it.
        bool complained = false;
        QTimer complaints;
        complaints.setInterval(0);
        QObject::connect(&complaints, &QTimer::timeout, [&complained, &dialog] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->parentWidget() == &dialog) {
                complained = true;
                press(box->button(QMessageBox::Ok));
            }
        });
        complaints.start();
        // The dialog is the active window and its name field has the focus, as for a user typing there:
        // Qt's dialog drops the file it suggested from its selection only while the field has the focus.
        if (QWindow* handle = dialog.windowHandle(); handle != nullptr && !dialog.isActiveWindow()) {
            handle->requestActivate();
            (void)QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); });
        }
        name->setFocus(Qt::MouseFocusReason);
        typeInto(name, qt(choice->path));
        QTest::keyClick(name, Qt::Key_Return);
        complaints.stop();
        if (!guard.isNull() && (dialog.isVisible() || complained)) {
            sink_.dialogRefused("the file dialog did not accept " + choice->path);
            dialog.reject();
        }
        answering_ = nullptr;
    }

    void reportIfEnded() {
        if (!mainOpen_ && !aboutOpen_ && !handbookOpen_) {
            sink_.programExited();
        }
    }

    ControlReading reading(std::string_view window, const ui::FormView& form, ControlId id) const {
        const Control& control = form.model().control(id);
        const QWidget* placed = form.placed(id);
        const QWidget* shownAs = form.face(id);
        const std::string prefix = window == kMainWindow ? "" : std::string(window) + ".";

        ControlReading r;
        r.ref = prefix + placed->objectName().toStdString();
        r.kind = control.kind;
        r.visible = !placed->isHidden();
        r.shown = placed->isVisible();
        if (const auto* label = qobject_cast<const ui::CaptionLabel*>(shownAs)) {
            r.caption = label->text().toStdString();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(shownAs)) {
            r.caption = frame->title().toStdString();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(shownAs)) {
            r.caption = button->text().toStdString();
            r.value = button->isChecked() ? 1 : 0;
        } else if (const auto* combo = qobject_cast<const QComboBox*>(shownAs)) {
            r.text = combo->currentText().toStdString();
            for (int i = 0; i < combo->count(); ++i) {
                r.list.push_back(combo->itemText(i).toStdString());
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(shownAs)) {
            r.text = edit->text().toStdString();
        }
        const QWidget* parent = placed->parentWidget();
        r.container = parent == &form ? std::string(window) : prefix + parent->objectName().toStdString();
        r.place = ui::twipsFromRect(placed->geometry(), placed->logicalDpiX(), placed->logicalDpiY());
        return r;
    }

    EventSink& sink_;
    // Declared first so that it is made before, and gone after, every widget.
    std::unique_ptr<QApplication> app_;
    // Before any dialog reads the settings, and gone only after the last has written its own. Made once
    // the application is: a platform that does not start ends the process on the spot, which would leave
    // the folder behind.
    RunOwnSettings settings_;
    ui::QtPlatform platform_;
    Form1 form1_;
    ui::MainWindow main_;
    QTimer dialogs_;
    const QFileDialog* answering_ = nullptr;
    bool mainOpen_ = true;
    bool aboutOpen_ = false;
    bool handbookOpen_ = false;
};

}  // namespace

std::unique_ptr<Driver> makeGuiDriver(EventSink& sink, int& argc, char** argv, const NoDisplay& noDisplay) {
    return std::make_unique<GuiDriver>(sink, argc, argv, noDisplay);
}

}  // namespace chargen::script
