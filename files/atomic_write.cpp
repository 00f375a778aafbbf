#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

#include "files/utf8.h"

namespace chargen {

int FileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::fsync(int fd) {
    return ::fsync(fd);
}
int FileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int FileCalls::close(int fd) {
    return ::close(fd);
}
int FileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileCalls& systemFileCalls() {
    static FileCalls calls;
    return calls;
}

std::string shownFileName(const std::filesystem::path& path) {
    const auto name = path.filename();
    return validUtf8(name.empty() ? path.string() : name.string());
}

namespace {

std::string nameIn(const WriteWords& words, const std::filesystem::path& path) {
    return words.name.empty() ? shownFileName(path) : words.name;
}

std::string failure(const WriteWords& words, const std::filesystem::path& path, std::string_view reason) {
    return "Could not " + words.verb + " \"" + nameIn(words, path) + "\": " + std::string(reason);
}

std::string systemReason(int error) {
    return std::strerror(error);
}

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr std::size_t kRandomDigits = 12;

// A name for the temporary file that no other save picks: hidden, after the file it stands in for, with
// a random part. Creating it with O_EXCL makes sure it was not there before.
std::filesystem::path temporaryName(const std::filesystem::path& target) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string suffix;
    auto bits = random();
    for (std::size_t k = 0; k < kRandomDigits; ++k) {
        suffix += kDigits[bits & 0xF];
        bits >>= 4;
    }
    return target.parent_path() / ("." + target.filename().string() + "." + suffix + ".tmp");
}

// Writes all of data, through the short writes and interruptions the system may give; 0 when it was all
// written, else the error.
int writeAll(FileCalls& calls, int fd, std::string_view data) {
    while (!data.empty()) {
        const auto written = calls.write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;  // the system took nothing and gave no reason: it will not take the rest either
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The file a save replaces: path itself, or the file a symbolic link at path points to, followed link by
// link to its end, which may be a file that is not there yet. Links that go round in a loop are followed
// as far as the system follows them, and the save then fails with the system's reason.
std::filesystem::path targetOf(const std::filesystem::path& path) {
    constexpr int kMostLinks = 40;
    auto target = path;
    std::error_code error;
    for (int links = 0; links < kMostLinks && std::filesystem::is_symlink(target, error); ++links) {
        const auto link = std::filesystem::read_symlink(target, error);
        if (error) {
            break;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

// Whether name is one temporaryName gives for a target whose name starts it as prefix ("." NAME ".").
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() != prefix.size() + kRandomDigits + kEnd.size() || !name.starts_with(prefix) ||
        !name.ends_with(kEnd)) {
        return false;
    }
    const auto random = name.substr(prefix.size(), kRandomDigits);
    return random.find_first_not_of(kDigits) == std::string_view::npos;
}

// Whether the temporary file is a killed save's: this process's user's, a plain file, older than a few
// seconds, and locked by no save. A save locks its temporary file from just after creating it until it
// closes it, and a killed process's locks go with it; the age covers the moments without the lock.
bool isStale(const std::filesystem::path& temporary) {
    constexpr std::time_t kYoungest = 10;  // seconds
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool stale = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                       std::time(nullptr) - info.st_mtime >= kYoungest && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return stale;
}

// A save killed before its rename (kill -9, a power cut) leaves its temporary file behind; the next save
// of the same file removes what such saves left. Nothing else is touched: not another file's temporary
// files, not another program's files, and not a temporary file a save is still writing.
void removeStaleTemporaries(const std::filesystem::path& target) {
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const auto prefix = "." + target.filename().string() + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto& name = entry->path();
        if (isTemporaryName(name.filename().string(), prefix) && isStale(name)) {
            ::unlink(name.c_str());
        }
    }
}

// Why the file at target may not be replaced, if it may not; keptMode gets the bits of a file that is
// there, which the new one keeps.
std::optional<std::string> refuseTarget(const std::filesystem::path& target,
                                        std::optional<mode_t>& keptMode) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT) {
            return systemReason(errno);
        }
        return std::nullopt;
    }
    if (S_ISDIR(old.st_mode)) {
        return "it is a folder, not a file";
    }
    if (!S_ISREG(old.st_mode)) {
        return "it is not a regular file";
    }
    // A file the user made read-only is not replaced behind their back, though the folder would allow the
    // rename.
    if (::access(target.c_str(), W_OK) != 0) {
        return systemReason(errno);
    }
    keptMode = old.st_mode & 07777;
    return std::nullopt;
}

// The temporary file that is written and then renamed over the target.
struct Temporary {
    std::filesystem::path name;
    int fd = -1;  // -1 once closed
};

// Creates the temporary file beside target under a name no other file has.
std::optional<std::string> createTemporary(FileCalls& calls, const WriteWords& words,
                                           const std::filesystem::path& path,
                                           const std::filesystem::path& target, mode_t mode,
                                           Temporary& temporary) {
    for (int attempt = 0; attempt < 100 && temporary.fd < 0; ++attempt) {
        temporary.name = temporaryName(target);
        temporary.fd = calls.open(temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.fd < 0 && errno != EEXIST) {
            return failure(words, path, systemReason(errno));
        }
    }
    if (temporary.fd < 0) {
        return failure(words, path, "no unused name for a temporary file was found in its folder");
    }
    // Held until the file is closed: it tells a later save that this one is alive (removeStaleTemporaries).
    ::flock(temporary.fd, LOCK_EX | LOCK_NB);
    return std::nullopt;
}

// The failure of a save that got as far as the temporary file, which is removed; the old file has not
// been touched.
std::string abandon(FileCalls& calls, const WriteWords& words, const std::filesystem::path& path,
                    Temporary& temporary, int error) {
    if (temporary.fd >= 0) {
        calls.close(temporary.fd);
    }
    std::string message = failure(words, path, systemReason(error));
    if (::unlink(temporary.name.c_str()) != 0 && errno != ENOENT) {
        message += " (and the temporary file \"" + shownFileName(temporary.name) +
                   "\" could not be removed: " + systemReason(errno) + ")";
    }
    return message;
}

// Writes text into the temporary file, flushes and closes it, and renames it over the target.
std::optional<std::string> replaceTarget(FileCalls& calls, const WriteWords& words,
                                         const std::filesystem::path& path,
                                         const std::filesystem::path& target, std::string_view text,
                                         std::optional<mode_t> keptMode, Temporary& temporary) {
    // The old file's bits exactly, which the umask may have narrowed at the open.
    if (keptMode && calls.fchmod(temporary.fd, *keptMode) != 0) {
        return abandon(calls, words, path, temporary, errno);
    }
    if (const int error = writeAll(calls, temporary.fd, text); error != 0) {
        return abandon(calls, words, path, temporary, error);
    }
    if (calls.fsync(temporary.fd) != 0) {
        return abandon(calls, words, path, temporary, errno);
    }
    const int closed = calls.close(temporary.fd);
    temporary.fd = -1;  // closed even when close reports an error: it must not be closed again
    if (closed != 0) {
        return abandon(calls, words, path, temporary, errno);
    }
    if (calls.rename(temporary.name.c_str(), target.c_str()) != 0) {
        return abandon(calls, words, path, temporary, errno);
    }
    return std::nullopt;
}

// The rename is in the folder, so the folder is flushed too; until then a power cut could bring the old
// file back. A file system that cannot flush a folder (EINVAL) keeps it by other means.
std::optional<std::string> flushFolder(FileCalls& calls, const WriteWords& words,
                                       const std::filesystem::path& path,
                                       const std::filesystem::path& target) {
    auto folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int folderFd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int folderError = folderFd < 0 ? errno : 0;
    if (folderFd >= 0) {
        if (calls.fsync(folderFd) != 0 && errno != EINVAL) {
            folderError = errno;
        }
        calls.close(folderFd);
    }
    if (folderError != 0) {
        return "\"" + nameIn(words, path) + "\" was " + words.done +
               ", but the system could not confirm that it is safely on the disk: " +
               systemReason(folderError);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> whyNotReplaceable(const std::filesystem::path& path) {
    if (path.filename().empty()) {
        return "it names a folder, not a file";
    }
    std::optional<mode_t> keptMode;
    return refuseTarget(targetOf(path), keptMode);
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view text,
                                               FileCalls& calls, const WriteWords& words) {
    if (path.filename().empty()) {
        return failure(words, path, "it names a folder, not a file");
    }
    const auto target = targetOf(path);
    std::optional<mode_t> keptMode;
    if (auto refused = refuseTarget(target, keptMode)) {
        return failure(words, path, *refused);
    }
    removeStaleTemporaries(target);
    Temporary temporary;
    if (auto failed = createTemporary(calls, words, path, target, keptMode.value_or(0644), temporary)) {
        return failed;
    }
    if (auto failed = replaceTarget(calls, words, path, target, text, keptMode, temporary)) {
        return failed;
    }
    return flushFolder(calls, words, path, target);
}

}  // namespace chargen
