// The cost of one user action on the window model, headless: what a click costs before Qt draws it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "bench/full_character.h"

namespace chargen {
namespace {

struct Window {
    bench::QuietPlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    // The control is looked up by name inside the call, so a timed click includes that look-up.
    void click(const char* name) { m.userClick(m.id(name)); }
    void pick(Ref ref, const char* item) { m.userPick(m.id(ref), item); }
    void tick(const char* name) { m.userCheck(m.id(name), 1); }

    // The heaviest action: "Telepathy" with every option ticked, two advantages and a disadvantage.
    void editTelepathy() {
        m.userChoose("Actions");
        click("cmdAdd");
        pick({"action", 0}, "Telepathy");
        pick("cmbLevel", "3");
        for (const auto* option : bench::telepathyOptions()) {
            tick(option);
        }
        pick("ad1", "Area Effect");
        pick("ad2", "Overstrain");
        pick("dad1", "One Target Only");
    }

    // Every slot taken, the identity filled, the abilities picked; the last step is "Accept Modifier".
    void fillEverySlot() { bench::fillCharacter(form, platform); }
};

void ViewSwitch(benchmark::State& state) {
    Window w;
    bool actions = false;
    for (auto _ : state) {
        // The first pass chooses mods and the next Actions, so the command always asks for the
        // other view and not the one already chosen.
        w.m.userChoose(actions ? "Actions" : "mods");
        actions = !actions;
    }
}
BENCHMARK(ViewSwitch);

void CompileTelepathy(benchmark::State& state) {
    Window w;
    w.editTelepathy();
    for (auto _ : state) {
        // The same edit is compiled again and again without being accepted, so no slot is used up
        // however many passes run.
        w.click("Compile");
    }
}
BENCHMARK(CompileTelepathy);

void AcceptAction(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        // Only the click on cmdOK is meant to be timed. The edit before it and the removal after
        // it run with the clock stopped.
        state.PauseTiming();
        w.editTelepathy();
        w.click("Compile");
        state.ResumeTiming();
        w.click("cmdOK");
        state.PauseTiming();
        // The input box answers 1, so slot 1 is emptied again. Without this the slots would run
        // out after kActionSlots passes.
        w.click("cmdRemove");
        state.ResumeTiming();
    }
}
BENCHMARK(AcceptAction);

void AcceptModifier(benchmark::State& state) {
    Window w;
    w.m.userChoose("mods");
    for (auto _ : state) {
        state.PauseTiming();
        w.click("cmdAddMod");
        w.pick("Modifier", "Vision, Enhanced");
        w.pick("cmbModLevel", "4");
        w.tick("VisSonic");
        w.click("cmdcompilemod");
        state.ResumeTiming();
        w.click("cmdAccept");
        state.PauseTiming();
        // As in AcceptAction, the modifier just bought is taken out again so that the next pass
        // finds a free slot.
        w.click("cmdRemoveMod");
        state.ResumeTiming();
    }
}
BENCHMARK(AcceptModifier);

void CadPage1Full(benchmark::State& state) {
    Window w;
    w.fillEverySlot();
    for (auto _ : state) {
        // Only the first pass comes from another view, mods, where fillEverySlot ended. Later
        // passes choose the page while it is already the chosen one.
        w.m.userChoose("page1");
    }
}
BENCHMARK(CadPage1Full);

void CadPage2Full(benchmark::State& state) {
    Window w;
    w.fillEverySlot();
    for (auto _ : state) {
        w.m.userChoose("page2");
    }
}
BENCHMARK(CadPage2Full);

void RecomputeAbilities(benchmark::State& state) {
    Window w;
    w.m.userChoose("abilities");
    bool high = false;
    for (auto _ : state) {
        // Picks alternate between 3 and 12, so each differs from the one before it.
        w.pick("cmBint1", high ? "12" : "3");
        high = !high;
    }
}
BENCHMARK(RecomputeAbilities);

// The heap a history of 1000 steps takes on a full character: the steps are picks in the level lists,
// ticks in a modifier panel and typing into the name boxes, and (heavy) an action bought and removed
// again, each of which keeps a whole slot with its card.
std::size_t heapInUse() {
    // This counts the whole process, so only the difference between two readings says anything
    // about the history.
    return mallinfo2().uordblks;
}

void HistoryOfAThousandSteps(benchmark::State& state) {
    const bool heavy = state.range(0) != 0;
    for (auto _ : state) {
        Window w;
        w.fillEverySlot();
        // Frees one slot after the filling, so that the first purchase of the heavy run has
        // somewhere to go.
        w.click("cmdRemove");
        w.m.userChoose("Actions");
        // Read after the filling, so the full character itself is not counted as history.
        const auto before = heapInUse();
        for (int step = 0; step < History::kStepsKept; ++step) {
            if (heavy) {
                w.editTelepathy();
                w.click("Compile");
                // Even steps buy and odd steps remove, so the window goes back and forth between
                // full and one slot short.
                w.click(step % 2 == 0 ? "cmdOK" : "cmdRemove");
                continue;
            }
            switch (step % 3) {
                case 0:
                    w.m.userChoose("abilities");
                    // Each case comes round every third step, which flips the parity: steps 0, 3
                    // and 6 pick 12, 3 and 12. In the same way steps 1, 4 and 7 tick, clear and
                    // tick the box below.
                    w.pick("cmBint1", step % 2 == 0 ? "12" : "3");
                    break;
                case 1:
                    w.m.userChoose("mods");
                    w.click("cmdAddMod");
                    w.pick("Modifier", "Vision, Enhanced");
                    w.m.userCheck(w.m.id("VisAura"), step % 2);
                    break;
                default:
                    w.m.userChoose("info");
                    // The two name boxes take turns and the text carries the step number, so no
                    // text is typed twice.
                    w.m.userType(w.m.id(step % 2 == 0 ? "txtname" : "txtrealname"),
                                 "Hero " + std::to_string(step));
                    break;
            }
        }
        const auto after = heapInUse();
        // Reported beside the memory to show how many steps that memory really holds.
        state.counters["steps"] = w.form.history().stepCount();
        state.counters["history_MiB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    }
}
// Argument 0 is the light mix and 1 the heavy one. A single iteration is enough, as it is memory
// that is measured.
BENCHMARK(HistoryOfAThousandSteps)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// One undo on a full character, headless: the step back and the step again, in turn.
void UndoFull(benchmark::State& state) {
    Window w;
    w.fillEverySlot();
    bool back = true;
    for (auto _ : state) {
        // Undo and Redo in turn move over the same last step, so the history never runs out,
        // however many passes are made.
        w.m.userChoose(back ? "Undo" : "Redo");
        back = !back;
    }
}
BENCHMARK(UndoFull);

}  // namespace
}  // namespace chargen

BENCHMARK_MAIN();
