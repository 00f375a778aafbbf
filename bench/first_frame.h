#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace chargen::bench {

// Ends the event loop once the window has painted its first frame, so a start-up is timed from process
// start to a window the user could see.
inline void quitAfterFirstFrame(QWidget& window) {
    struct Watcher : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
            }
            return false;
        }
    };
    auto* watcher = new Watcher;
    watcher->setParent(&window);
    window.installEventFilter(watcher);
}

}  // namespace chargen::bench
