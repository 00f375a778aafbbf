#include "tests/walk/crash_trail.h"

#include <unistd.h>

#include <csignal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHARGEN_WALK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CHARGEN_WALK_SANITIZED 1
#endif
#ifdef CHARGEN_WALK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace chargen::walk {

namespace {

std::string& trail() {
    static std::string text;
    return text;
}

void writeTrail() {
    static const char kHead[] = "\n# The program died while playing this scenario:\n";
    // Only write(2) here: the process may be dying inside the allocator.
    (void)!::write(STDERR_FILENO, kHead, sizeof kHead - 1);
    (void)!::write(STDERR_FILENO, trail().data(), trail().size());
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[sizeof kCrashSignals / sizeof kCrashSignals[0]];

void onCrash(int signal) {
    writeTrail();
    // Back to whoever handled the signal before (the default, or a sanitizer, which then reports): the
    // faulting instruction runs again on return, and abort() raises once more.
    for (std::size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i) {
        if (kCrashSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
}

}  // namespace

void noteCrashes() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
#ifdef CHARGEN_WALK_SANITIZED
    __sanitizer_set_death_callback(writeTrail);
#endif
    for (std::size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i) {
        struct sigaction action {};
        action.sa_handler = onCrash;
        sigemptyset(&action.sa_mask);
        sigaction(kCrashSignals[i], &action, &previousActions[i]);
    }
}

void startTrail(std::string header) {
    trail() = std::move(header);
}

void extendTrail(const Step& step) {
    for (const auto& line : step.lines) {
        trail() += line;
        trail() += '\n';
    }
}

}  // namespace chargen::walk
