// The program's start-up as startup_window has it, and then each view of the View and CAD menus chosen
// in turn from its menu command and drawn, one event-loop turn apart: the whole window as a user who looks
// at every view once has it. Gone at the last view's frame.

#include <QApplication>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame.h"
#include "bench/program_start.h"
#include "ui/main_window.h"

namespace {

constexpr std::array kViews = {"info", "abilities", "Actions", "mods", "page1", "page2"};

// Shows the view at index, draws what that changed, and goes on to the next one in a later turn.
void showViewsFrom(chargen::ui::MainWindow& window, std::size_t index) {
    if (index == kViews.size()) {
        chargen::bench::endMeasure();
    }
    QAction* command = window.commandAction(kViews.at(index));
    if (command == nullptr) {
        std::fprintf(stderr, "every_view_window: no command %s\n", kViews.at(index));
        std::exit(EXIT_FAILURE);
    }
    command->trigger();
    // The frame Qt draws after the command, of what the command changed, and now: the event loop would
    // run the next turn's call first, as the request to draw comes at a lower priority. Redrawing the
    // whole window instead would draw the menu bar again too, which a view change leaves as it was.
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    QTimer::singleShot(0, &window, [&window, index] { showViewsFrom(window, index + 1); });
}

}  // namespace

int main(int argc, char** argv) {
    return chargen::bench::runProgram(argc, argv, "every_view_window", [](chargen::ui::Program& program) {
        chargen::ui::MainWindow& window = program.window();
        chargen::bench::afterFirstFrame(window, [&window] { showViewsFrom(window, 0); });
    });
}
