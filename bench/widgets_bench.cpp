// The cost of one user action through the real window: the click goes into Qt, reaches the model as its
// event, and the widgets follow the model's changes; offscreen, so what is timed is the program's work.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/form_view.h"
#include "ui/program.h"

namespace {

struct RealWindow {
    chargen::ui::Program program;

    // With every widget made, as a window that has shown every control has them, or with only those the
    // window opens with.
    explicit RealWindow(bool everyWidget = true) {
        program.show();
        if (everyWidget) {
            for (chargen::ControlId id = 0; id < view().model().controlCount(); ++id) {
                view().face(id);
            }
        }
        QCoreApplication::processEvents();
    }
    chargen::ui::FormView& view() { return program.window().view(); }
    QWidget* widget(chargen::Ref ref) { return view().face(view().model().id(ref)); }
    void choose(const char* command) { program.window().commandAction(command)->trigger(); }
    void click(chargen::Ref ref) { QTest::mouseClick(widget(ref), Qt::LeftButton); }
    void pick(chargen::Ref ref, const char* item) {
        auto* combo = static_cast<QComboBox*>(widget(ref));
        const int index = combo->findText(item);
        // What a pick from the popup ends in; the popup itself is Qt's and not the program's cost.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

void ViewSwitchThroughTheMenu(benchmark::State& state) {
    RealWindow w;
    bool actions = false;
    for (auto _ : state) {
        w.choose(actions ? "Actions" : "mods");
        actions = !actions;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ViewSwitchThroughTheMenu);

void CompileClick(benchmark::State& state) {
    RealWindow w;
    w.choose("Actions");
    w.click("cmdAdd");
    w.pick({"action", 0}, "Telepathy");
    w.pick("cmbLevel", "3");
    for (auto _ : state) {
        w.click("Compile");
        QCoreApplication::processEvents();
    }
}
BENCHMARK(CompileClick);

void AbilityPick(benchmark::State& state) {
    RealWindow w;
    w.choose("abilities");
    bool high = false;
    for (auto _ : state) {
        w.pick("cmBint1", high ? "12" : "3");
        high = !high;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(AbilityPick);

// The first pick of the modifier with the largest panel, 21 check boxes, in a new window: with the panel's
// widgets made by the pick (0), as the window makes them, or made before it (1), to show what making them
// adds to drawing the panel for the first time.
void FirstPickOfTheLargestPanel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<RealWindow>(state.range(0) == 1);
        w->choose("mods");
        w->click("cmdAddMod");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->pick("Modifier", "Vision, Enhanced");
        QCoreApplication::processEvents();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPickOfTheLargestPanel)->Arg(0)->Arg(1)->Iterations(20);

// One undo through the Edit menu, the widgets following: "Accept Action" taken back and done again, in
// turn, on a window with one action bought.
void UndoThroughTheMenu(benchmark::State& state) {
    RealWindow w;
    w.choose("Actions");
    w.click("cmdAdd");
    w.pick({"action", 0}, "Telepathy");
    w.pick("cmbLevel", "3");
    w.click("Compile");
    w.click("cmdOK");
    QCoreApplication::processEvents();
    bool back = true;
    for (auto _ : state) {
        w.choose(back ? "Undo" : "Redo");
        back = !back;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(UndoThroughTheMenu);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    chargen::ui::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
