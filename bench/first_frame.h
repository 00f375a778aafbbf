#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace chargen::bench {

// Calls then, from the event loop, once the window has painted its first frame.
inline void afterFirstFrame(QWidget& window, std::function<void()> then) {
    struct Watcher : QObject {
        explicit Watcher(std::function<void()> next) : then(std::move(next)) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && then) {
                QMetaObject::invokeMethod(qApp, std::exchange(then, {}), Qt::QueuedConnection);
            }
            return false;
        }
        std::function<void()> then;
    };
    auto* watcher = new Watcher(std::move(then));
    watcher->setParent(&window);
    window.installEventFilter(watcher);
}

// Ends the event loop once the window has painted its first frame, so a start-up is timed from process
// start to a window the user could see.
inline void quitAfterFirstFrame(QWidget& window) {
    afterFirstFrame(window, [] { QApplication::quit(); });
}

}  // namespace chargen::bench
