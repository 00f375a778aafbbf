// Starts two programs alternately (A B A B ...) and reports, for each, the median wall time from process
// start to exit and the median peak resident memory, then the median of the ratios A / B of each pair.
// Alternating keeps a slow spell of the machine from landing on one side only.
//
//   startup_compare RUNS PROGRAM_A PROGRAM_B

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

Run runOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Qt's notes about the offscreen platform would only clutter the report.
        if (FILE* quiet = std::fopen("/dev/null", "w")) {
            dup2(fileno(quiet), STDERR_FILENO);
        }
        execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> timeA, timeB, timeRatio, memoryRatio;
    std::vector<long> memoryA, memoryB;
    runOnce(argv[2]);  // warm the page cache for both before measuring
    runOnce(argv[3]);
    for (int i = 0; i < runs; ++i) {
        const auto a = runOnce(argv[2]);
        const auto b = runOnce(argv[3]);
        timeA.push_back(a.milliseconds);
        timeB.push_back(b.milliseconds);
        memoryA.push_back(a.peakKilobytes);
        memoryB.push_back(b.peakKilobytes);
        timeRatio.push_back(a.milliseconds / b.milliseconds);
        memoryRatio.push_back(static_cast<double>(a.peakKilobytes) / static_cast<double>(b.peakKilobytes));
    }
    const double ta = median(timeA), tb = median(timeB);
    const long ma = median(memoryA), mb = median(memoryB);
    std::printf("runs %d\n", runs);
    std::printf("A %s: %.1f ms, %ld KiB\n", argv[2], ta, ma);
    std::printf("B %s: %.1f ms, %ld KiB\n", argv[3], tb, mb);
    std::printf("time ratio A/B %.2f\n", median(timeRatio));
    std::printf("memory ratio A/B %.2f\n", median(memoryRatio));
    return 0;
}
