#include "ui/main_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/form_view.h"

namespace chargen::ui {

namespace {

const char* const kCommandProperty = "chargenCommand";

}  // namespace

MainWindow::MainWindow(FormModel& model, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(model.window().caption));
    view_ = new FormView(model, this);
    setCentralWidget(view_);

    for (const auto& menuSpec : model.menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(menuSpec.caption));
        menu->setObjectName(QString::fromStdString(menuSpec.name));
        for (const auto& command : menuSpec.commands) {
            QAction* action = menu->addAction(QString::fromStdString(command.caption));
            action->setProperty(kCommandProperty, QString::fromStdString(command.name));
            if (!command.shortcut.empty()) {
                action->setShortcut(QKeySequence(QString::fromStdString(command.shortcut)));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            // Also on the window itself, so the shortcut works whichever view is up and whatever has the
            // focus.
            addAction(action);
            connect(action, &QAction::triggered, this,
                    [&model, name = command.name] { model.userChoose(name); });
        }
    }
    resize(sizeHint());
}

QAction* MainWindow::commandAction(std::string_view command) const {
    const QString name = QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size()));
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
