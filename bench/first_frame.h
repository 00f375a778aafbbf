#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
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

// Ends the process where a measure ends. What would come after it (work a window leaves for later turns of
// the event loop, the window's teardown at exit) is no part of the measure, for the program or for the bare
// window it is held against.
[[noreturn]] inline void endMeasure() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

// Ends the process once the window has painted its first frame, so a start-up is timed and counted from
// process start to a window the user could see.
inline void endAfterFirstFrame(QWidget& window) {
    afterFirstFrame(window, [] { endMeasure(); });
}

}  // namespace chargen::bench
