#include "unprivileged.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace chargen::test {
namespace {

// nobody and nogroup: owners of nothing, in no group that opens a file to them.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// How the child ends where it could not give act's text.
enum ChildExit : int { kGaveText = 0, kCouldNotDrop = 1, kCannotReach = 2, kActThrew = 3, kCouldNotSend = 4 };

std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

void handToNobody(const std::filesystem::path& folder) {
    if (::lchown(folder.c_str(), kNobody, kNoGroup) != 0) {
        throw systemError("cannot hand " + folder.string() + " to nobody");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (::lchown(entry.path().c_str(), kNobody, kNoGroup) != 0) {
            throw systemError("cannot hand " + entry.path().string() + " to nobody");
        }
    }
}

bool sendAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto sent = ::write(fd, text.data(), text.size());
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The child's whole life. It ends with _exit: the exit handlers, LeakSanitizer's among them, are the
// parent's business, and the child's copy of the parent's memory is no leak of its own.
[[noreturn]] void runAsNobody(int out, const std::filesystem::path& folder,
                              const std::function<std::string()>& act) {
    // The groups first and the user last: once the user is dropped, the right to drop the rest is gone.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNoGroup, kNoGroup, kNoGroup) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
        ::_exit(kCouldNotDrop);
    }
    // A temporary folder under a root-only TMPDIR would fail act for a reason that is not the test's.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        ::_exit(kCannotReach);
    }
    std::string text;
    try {
        text = act();
    } catch (...) {
        ::_exit(kActThrew);
    }
    ::_exit(sendAll(out, text) ? kGaveText : kCouldNotSend);
}

std::string receiveAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw systemError("cannot read what the child gave");
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw systemError("cannot wait for the child");
        }
    }
    return status;
}

std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) {
        return std::string("was killed by ") + ::strsignal(WTERMSIG(status));
    }
    switch (WEXITSTATUS(status)) {
        case kCouldNotDrop:
            return "could not become nobody";
        case kCannotReach:
            return "cannot use its folder (a TMPDIR closed to nobody?)";
        case kActThrew:
            return "threw";
        case kCouldNotSend:
            return "could not send its text";
        default:
            return "ended with " + std::to_string(WEXITSTATUS(status));
    }
}

}  // namespace

std::string asUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& act) {
    if (::geteuid() != 0) {
        return act();
    }
    handToNobody(folder);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw systemError("cannot make a pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw systemError("cannot fork");
    }
    if (child == 0) {
        ::close(ends[0]);
        runAsNobody(ends[1], folder, act);
    }
    ::close(ends[1]);
    // Read to the end before waiting: a child whose text fills the pipe would otherwise wait for ever.
    auto text = receiveAll(ends[0]);
    ::close(ends[0]);
    const int status = waitFor(child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kGaveText) {
        throw std::runtime_error("the child running as nobody " + howItEnded(status));
    }
    return text;
}

}  // namespace chargen::test
