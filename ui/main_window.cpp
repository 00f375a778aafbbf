#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <algorithm>

#include "ui/form_view.h"
#include "ui/mnemonics.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

const char* const kCommandProperty = "chargenCommand";

}  // namespace

MainWindow::MainWindow(FormModel& model, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(toQString(model.title()));
    view_ = new FormView(model, this);
    // The controls keep their places at any window size: on a screen too small for the window, the client
    // area scrolls rather than cutting its lower and right parts off.
    view_->setMinimumSize(view_->sizeHint());
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab walks the controls; the area around them is no stop of its own.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(view_);
    setCentralWidget(scroller);

    QSet<QChar> menuKeys;
    for (const auto& menuSpec : model.menus()) {
        QMenu* menu = menuBar()->addMenu(withMnemonic(toQString(menuSpec.caption), menuKeys));
        menu->setObjectName(toQString(menuSpec.name));
        QSet<QChar> commandKeys;
        for (const auto& command : menuSpec.commands) {
            if (command.separatorBefore) {
                menu->addSeparator();
            }
            if (command.numberedItems) {
                QMenu* submenu = menu->addMenu(withMnemonic(toQString(command.caption), commandKeys));
                submenu->setObjectName(toQString(command.name));
                submenu->menuAction()->setProperty(kCommandProperty, toQString(command.name));
                // Listed with the window's actions, so commandAction() finds it as it finds the others.
                addAction(submenu->menuAction());
                connect(submenu, &QMenu::aboutToShow, this, [this, submenu, &model, name = command.name] {
                    fillNumberedItems(submenu, model, name);
                });
                // Filled once now too, so the submenu is never empty when it is first opened.
                fillNumberedItems(submenu, model, command.name);
                continue;
            }
            QAction* action = menu->addAction(withMnemonic(toQString(command.caption), commandKeys));
            action->setProperty(kCommandProperty, toQString(command.name));
            action->setEnabled(command.enabled);
            QList<QKeySequence> keys;
            for (const auto& shortcut : {command.shortcut, command.otherShortcut}) {
                if (!shortcut.empty()) {
                    keys.append(QKeySequence(toQString(shortcut)));
                }
            }
            if (!keys.isEmpty()) {
                action->setShortcuts(keys);
                action->setShortcutContext(Qt::WindowShortcut);
            }
            // Also on the window itself, so the shortcut works whichever view is up and whatever has the
            // focus.
            addAction(action);
            connect(action, &QAction::triggered, this, [this, &model, name = command.name] {
                view_->runUserCommand([&model, &name] { model.userChoose(name); });
            });
        }
    }
    // Undo and Redo name the step they would take back, and are greyed when there is none.
    view_->onMenuCommandChanged([this](const MenuCommandSpec& command) {
        if (QAction* action = commandAction(command.name)) {
            QSet<QChar> keys;
            action->setText(withMnemonic(toQString(command.caption), keys));
            action->setEnabled(command.enabled);
        }
    });
    resize(sizeHint());
}

void MainWindow::fillNumberedItems(QMenu* submenu, FormModel& model, const std::string& command) {
    submenu->clear();
    const QStringList items = numberedItems_ ? numberedItems_() : QStringList();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const int item = static_cast<int>(i) + 1;
        // "1 hero.kchar": the number is the mnemonic, the whole path in the status tip and tooltip.
        const QString number = item < 10 ? QStringLiteral("&%1").arg(item) : QString::number(item);
        QString name = QFileInfo(items.at(i)).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = submenu->addAction(number + QLatin1Char(' ') + name);
        entry->setToolTip(items.at(i));
        entry->setStatusTip(items.at(i));
        connect(entry, &QAction::triggered, this, [this, &model, command, item] {
            view_->runUserCommand([&model, &command, item] { model.userChooseItem(command, item); });
        });
    }
    submenu->setToolTipsVisible(true);
    submenu->addSeparator();
    QAction* clear = submenu->addAction(QStringLiteral("&Clear List"));
    clear->setEnabled(!items.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        if (clearNumberedItems_) {
            clearNumberedItems_();
        }
    });
}

void MainWindow::closeWithoutQuestion() {
    closeAsked_ = true;
    close();
    closeAsked_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeAsked_ && mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

QSize MainWindow::sizeHint() const {
    const QSize client = view_->sizeHint();
    return {client.width(), client.height() + menuBar()->sizeHint().height()};
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !fittedToScreen_) {
        fittedToScreen_ = true;
        fitToScreen();
    }
    QMainWindow::showEvent(event);
}

// No larger than the screen's free area, frame included, and wholly on it; the client area scrolls for
// the rest.
void MainWindow::fitToScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect available = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // Measured, not estimated: the menu bar takes the desktop's font, whose height only shows now.
    layout()->activate();
    const QSize aroundClient = size() - centralWidget()->size();
    const QSize fitting = (view_->minimumSize() + aroundClient).boundedTo(available.size() - frame);
    if (fitting != size()) {
        resize(fitting);
    }
    const QRect placed = frameGeometry();
    if (!available.contains(placed)) {
        move(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1),
             std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    }
}

QAction* MainWindow::commandAction(std::string_view command) const {
    const QString name = toQString(command);
    for (QAction* action : actions()) {
        if (action->property(kCommandProperty).toString() == name) {
            return action;
        }
    }
    return nullptr;
}

QMenu* MainWindow::commandMenu(std::string_view command) const {
    QAction* action = commandAction(command);
    if (action == nullptr) {
        return nullptr;
    }
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        if (menu->actions().contains(action)) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace chargen::ui
