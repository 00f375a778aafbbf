// The runner's memory over a long --gui run: a round of user actions of every kind played again and
// again through the scenario player on the real window, offscreen. It reports, and asserts nothing: the
// resident memory and the heap in use once the run has warmed up, again after the long run, and what
// each action added between the two.
//
//   runner_memory_bench [--actions=N] [benchmark flags]      N actions after the warm-up, 200,000 unless said

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "tools/character-script/gui_driver.h"
#include "tools/character-script/player.h"

namespace {

using namespace chargen::script;

// One round: typing into a text box and a combo box, picks, view commands, a message box, the About box
// opened and closed, an input box, a click. Each text differs from the one before, as a user's would.
constexpr std::string_view kRound = R"(type txtname "Nightshade"
type txtname "Dayshade of the long afternoon"
type cmbeye "Amber"
pick cmbeye "Black"
pick cmbhair "Red"
menu abilities
pick cmBint1 "5"
menu info
menu Help
menu About
key frmSplash "x"
answer "9"
click cmdEditChal
click lbltotal
)";
constexpr int kActionsPerRound = 13;
constexpr int kWarmUpRounds = 300;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double heapInUseKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char* /*text*/, std::streamsize n) override { return n; }
};

int actionsAfterWarmUp = 200000;

bool playRounds(Player& player, Driver& driver, int rounds) {
    std::string scenario;
    scenario.reserve(kRound.size() * static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        scenario += kRound;
    }
    std::istringstream in(scenario);
    return player.play(in, driver) == kAllHeld;
}

void LongGuiRun(benchmark::State& state) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    Player player(out);
    int argc = 1;
    char name[] = "runner_memory_bench";
    char* argv[] = {name, nullptr};
    auto driver = makeGuiDriver(player, argc, argv,
                                [&state](const std::string& why) { state.SkipWithError(why.c_str()); });
    if (!driver) {
        return;
    }

    const int rounds = std::max(1, actionsAfterWarmUp / kActionsPerRound);
    for (auto _ : state) {
        std::istringstream start("menu info\n");
        if (player.play(start, *driver) != kAllHeld || !playRounds(player, *driver, kWarmUpRounds)) {
            state.SkipWithError("the warm-up round did not play");
            return;
        }
        const long warmRss = residentKiB();
        const double warmHeap = heapInUseKiB();
        if (!playRounds(player, *driver, rounds)) {
            state.SkipWithError("the long run did not play");
            return;
        }
        const long endRss = residentKiB();
        const double endHeap = heapInUseKiB();
        const double actions = static_cast<double>(rounds) * kActionsPerRound;
        state.counters["actions"] = actions;
        state.counters["rss_warm_KiB"] = static_cast<double>(warmRss);
        state.counters["rss_end_KiB"] = static_cast<double>(endRss);
        state.counters["rss_B_per_action"] = static_cast<double>(endRss - warmRss) * 1024.0 / actions;
        state.counters["heap_warm_KiB"] = warmHeap;
        state.counters["heap_end_KiB"] = endHeap;
        state.counters["heap_B_per_action"] = (endHeap - warmHeap) * 1024.0 / actions;
    }
}
// The run is played once: what it measures is memory, and the time shown is only how long it took.
BENCHMARK(LongGuiRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    constexpr std::string_view kActionsFlag = "--actions=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kActionsFlag)) {
            actionsAfterWarmUp = std::atoi(argv[i] + kActionsFlag.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
