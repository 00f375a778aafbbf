#pragma once

// Replacing a file so that it is always whole. The new text goes to a temporary file in the same folder,
// which is flushed to the disk and then renamed over the old file, and the folder is flushed too: at any
// moment the file is either the old text or the new one, never half of each. A save that fails at any
// step removes its temporary file and leaves the old file as it was.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace chargen {

// The system calls a save makes, one virtual function each. The program uses the system's own
// (systemFileCalls()); a test derives from this class to make one of them fail the way a full disk or a
// failing drive would, or to make the system take a write in small pieces.
class FileCalls {
  public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

// The calls as the system makes them.
FileCalls& systemFileCalls();

// How a write's messages put it: "Could not VERB "NAME": REASON", and "NAME" was DONE, but ... when only
// the flush of the folder failed. An empty name is the file's own name (shownFileName).
struct WriteWords {
    std::string verb = "save";
    std::string done = "saved";
    std::string name;
};

// Writes text to path, replacing the file there as described above. A file that is replaced keeps its
// permission bits, and one this process may not write to is refused; a new one gets 0644, less the
// process's umask. When path is a symbolic link, the file it points to is replaced (or made, when it is
// not there yet) and the link stays. Temporary files that killed saves of the same file left behind are
// removed first: those at least 10 seconds old that no save holds locked.
// nullopt on success; otherwise the reason, as one sentence naming the file: Could not save "NAME": REASON.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path, std::string_view text,
                                               FileCalls& calls = systemFileCalls(),
                                               const WriteWords& words = {});

// Why the file at path may not be replaced by a write, without the sentence around it ("it is a folder,
// not a file", "it is not a regular file", the system's reason): nullopt when nothing is there, or when
// a regular file is there that this process may write to. A symbolic link is taken as the file it points
// to. These are the checks writeFileAtomically makes before it writes anything.
std::optional<std::string> whyNotReplaceable(const std::filesystem::path& path);

// A file as the messages name it: its name without its folder (the whole path when it has no name part,
// as "/" or "dir/").
std::string shownFileName(const std::filesystem::path& path);

}  // namespace chargen
