// Saving replaces the file whole or not at all: after a failure at any step the old file is as it was, and
// no temporary file is left in the folder.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <optional>

#include "file_test_support.h"
#include "unprivileged.h"

namespace chargen {
namespace {

using test::fileBytes;
using test::writeBytes;

// Drives saveCharacterFile and writeFileAtomically through failing system calls and awkward
// targets, then checks the message returned, the bytes at the target and the names left in the
// folder. The failures come from classes derived from FileCalls: each overrides the calls it wants
// to disturb, keeps a flag or count, and hands the other calls to the base class. A test passes
// such an object to the save and can read its flag or count afterwards, to show that the planned
// trouble was met. std::nullopt from a save means success. This old text is put at the target
// beforehand, so that a replaced or shortened file shows at once.
const std::string kOldText = "the file as it was before the save\n";

enum class Step { Open, Fchmod, Write, Fsync, Close, Rename };

// The system's calls, with the first call of one step failing with an error. A write can also fail after
// part of the text went through, as on a disk that fills up halfway.
class FailingCalls : public FileCalls {
  public:
    // writtenFirst matters to Step::Write alone: it is the number of bytes let through before the
    // failure, and 0 makes the very first write fail.
    FailingCalls(Step step, int error, std::size_t writtenFirst = 0)
        : step_(step), error_(error), writtenFirst_(writtenFirst) {}

    int open(const char* path, int flags, mode_t mode) override {
        return fails(Step::Open) ? refuse() : FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        // While some of the allowance is left, a write passes on no more than that and returns the
        // short count, so the caller has to come back with the rest. With an allowance of 4000, a
        // write of 5000 bytes asks the system for 4000 and brings writtenFirst_ to 0; the next
        // call falls through to fails() and gets the error.
        if (step_ == Step::Write && writtenFirst_ > 0) {
            const auto part = std::min(size, writtenFirst_);
            writtenFirst_ -= part;
            return FileCalls::write(fd, data, part);
        }
        return fails(Step::Write) ? refuse() : FileCalls::write(fd, data, size);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails(Step::Fchmod) ? refuse() : FileCalls::fchmod(fd, mode);
    }
    int fsync(int fd) override { return fails(Step::Fsync) ? refuse() : FileCalls::fsync(fd); }
    int close(int fd) override {
        // The real close runs first so that no descriptor stays open after the case, and refuse()
        // runs last because the real call may set errno itself.
        if (fails(Step::Close)) {
            FileCalls::close(fd);  // as the system does: the descriptor is gone, the error reported late
            return refuse();
        }
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        return fails(Step::Rename) ? refuse() : FileCalls::rename(from, to);
    }

    bool failed() const { return failed_; }

  private:
    // Gives true for the first call of the chosen step and false from then on. Calls made after
    // the failure, such as those that clean up, therefore reach the system and can do their work.
    bool fails(Step step) {
        if (step != step_ || failed_) {
            return false;
        }
        failed_ = true;
        return true;
    }
    // Reports an error as the POSIX calls do, with errno set and -1 returned, so the caller can't
    // tell it from a real one.
    int refuse() const {
        errno = error_;
        return -1;
    }

    Step step_;
    int error_;
    std::size_t writtenFirst_;
    bool failed_ = false;
};

TEST(AtomicSave, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        Step step;
        int error;
        std::size_t writtenFirst;
        std::string problem;
    };
    // The end of each message is the system's own text for the errno, in the wording of the C
    // library on Linux: ENOSPC gives "No space left on device". Another C library may word it
    // differently.
    const Case cases[] = {
        {"a full folder at the create", Step::Open, ENOSPC, 0,
         "Could not save \"hero.kchar\": No space left on device"},
        {"the old file's permissions refused to the new one", Step::Fchmod, EPERM, 0,
         "Could not save \"hero.kchar\": Operation not permitted"},
        {"a full disk at the first write", Step::Write, ENOSPC, 0,
         "Could not save \"hero.kchar\": No space left on device"},
        {"a full disk halfway through", Step::Write, ENOSPC, 4000,
         "Could not save \"hero.kchar\": No space left on device"},
        {"a quota reached", Step::Write, EDQUOT, 10, "Could not save \"hero.kchar\": Disk quota exceeded"},
        {"a drive failing at the flush", Step::Fsync, EIO, 0,
         "Could not save \"hero.kchar\": Input/output error"},
        {"a late write error at the close", Step::Close, EIO, 0,
         "Could not save \"hero.kchar\": Input/output error"},
        {"a rename refused", Step::Rename, EACCES, 0, "Could not save \"hero.kchar\": Permission denied"},
        {"a rename onto another file system", Step::Rename, EXDEV, 0,
         "Could not save \"hero.kchar\": Invalid cross-device link"},
    };
    const auto character = test::fullCharacter();
    // The halfway case needs a longer text than its allowance. With 4000 bytes or fewer,
    // everything would go through in the allowance, no further write would come, and the failure
    // would not happen.
    ASSERT_GT(characterFileText(character).size(), 4000u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const auto file = folder / "hero.kchar";
        writeBytes(file, kOldText);

        FailingCalls calls(c.step, c.error, c.writtenFirst);
        EXPECT_EQ(saveCharacterFile(file, character, calls), c.problem);
        // Shows that the error was really handed out, so the message above belongs to the step
        // under test.
        EXPECT_TRUE(calls.failed());
        EXPECT_EQ(fileBytes(file), kOldText);
        // Comparing the whole listing finds a leftover temporary file whatever its name is.
        EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
    }
}

TEST(AtomicSave, AFailedFirstSaveLeavesNothingBehind) {
    test::TempFolder folder;
    FailingCalls calls(Step::Write, ENOSPC, 100);
    EXPECT_EQ(saveCharacterFile(folder / "hero.kchar", test::fullCharacter(), calls),
              "Could not save \"hero.kchar\": No space left on device");
    // There was no earlier file to keep, so the folder must be empty: neither a hero.kchar of 100
    // bytes nor the temporary file that took them may remain.
    EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

// The first names tried for the temporary file are taken, as when other saves have left theirs behind.
class TakenNames : public FileCalls {
  public:
    explicit TakenNames(int taken) : taken_(taken) {}

    int open(const char* path, int flags, mode_t mode) override {
        // O_EXCL marks the create of a new file, the one open for which EEXIST is a sensible
        // answer. Opens without it go straight to the system and aren't counted.
        if ((flags & O_EXCL) != 0 && tried < taken_) {
            ++tried;
            errno = EEXIST;
            return -1;
        }
        return FileCalls::open(path, flags, mode);
    }
    int tried = 0;

  private:
    int taken_;
};

TEST(AtomicSave, ATakenTemporaryNameIsTriedAgainAHundredTimesAtMost) {
    struct Case {
        int taken;
        std::optional<std::string> problem;
    };
    // The border lies between 99 and 100. With 99 names taken, the hundredth try gets through and
    // the save succeeds; with 100 taken, the hundredth try fails too and the save gives up.
    const Case cases[] = {
        {1, std::nullopt},
        {99, std::nullopt},
        {100, "Could not save \"hero.kchar\": no unused name for a temporary file was found in its folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        test::TempFolder folder;
        const auto file = folder / "hero.kchar";
        writeBytes(file, kOldText);
        TakenNames calls(c.taken);
        EXPECT_EQ(writeFileAtomically(file, "new\n", calls), c.problem);
        EXPECT_EQ(calls.tried, c.taken);
        EXPECT_EQ(fileBytes(file), c.problem ? kOldText : "new\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
    }
}

TEST(AtomicSave, ACharacterThatCannotBeWrittenLeavesTheOldFileWhole) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    auto character = test::fullCharacter();
    // \xC3 opens a two-byte UTF-8 character and nothing follows it, so the line can't be written
    // as JSON text. Slots count from 1 in the record and from 0 in the file, which is why
    // actions(2) is named actions[1] in the message; lines[3] is the line added here, after three
    // others.
    character.state.actions(2).card.lines.emplace_back("Armor \xC3");

    EXPECT_EQ(saveCharacterFile(file, character),
              "Could not save \"hero.kchar\": actions[1].card.lines[3] is not valid UTF-8 text");
    EXPECT_EQ(fileBytes(file), kOldText);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
}

// Takes the text a few bytes at a time, and is interrupted before every other piece, as a slow device or
// a signal can make the system do.
class SlowCalls : public FileCalls {
  public:
    ssize_t write(int fd, const void* data, std::size_t size) override {
        ++calls;
        // Odd calls are interrupted and write nothing, so the caller must repeat the same piece.
        // Even calls write at most 7 bytes, so it must go on from the count returned, not from the
        // size it asked for.
        if (calls % 2 == 1) {
            errno = EINTR;
            return -1;
        }
        return FileCalls::write(fd, data, std::min<std::size_t>(size, 7));
    }
    int calls = 0;
};

TEST(AtomicSave, ShortAndInterruptedWritesStillWriteTheWholeText) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    const auto character = test::fullCharacter();
    SlowCalls calls;
    EXPECT_EQ(saveCharacterFile(file, character, calls), std::nullopt);
    EXPECT_EQ(fileBytes(file), characterFileText(character));
    // Proves that the text really went through in small pieces. Each 7 bytes cost two calls, so a
    // text of 4001 bytes takes 572 pieces and 1144 calls.
    EXPECT_GT(calls.calls, 1000);
}

TEST(AtomicSave, ASaveReplacesTheContentAndKeepsNoTemporaryFile) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    auto character = test::fullCharacter();

    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    const auto first = fileBytes(file);
    EXPECT_EQ(first, characterFileText(character));
    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    // Equal bytes mean that nothing which changes from save to save, such as a time, gets into the
    // text.
    EXPECT_EQ(fileBytes(file), first) << "two saves of one character are the same bytes";

    character.identity.name = "Nightingale";
    character.state.actions(9) = {};
    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    EXPECT_EQ(fileBytes(file), characterFileText(character));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});

    const auto read = readCharacterFile(file);
    ASSERT_TRUE(read) << read.problem;
    // The working fields are not filed, so the character read back is compared with a copy that
    // has them cleared.
    EXPECT_EQ(*read.character, withoutWorkingFields(character));
}

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // Drops the file type bits of st_mode and keeps the permissions with the set-user-ID,
    // set-group-ID and sticky bits.
    return info.st_mode & 07777;
}

TEST(AtomicSave, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    test::TempFolder folder;
    // The mask belongs to the whole process, so the earlier one is kept and put back at the end.
    // Fixing it at 022 makes the modes below independent of the shell that starts the test.
    const auto old = umask(022);
    const auto kept = folder / "kept.kchar";
    writeBytes(kept, kOldText);
    // Group-writable, which the umask alone would take away from the new file.
    ASSERT_EQ(::chmod(kept.c_str(), 0664), 0);
    EXPECT_EQ(writeFileAtomically(kept, "new\n"), std::nullopt);
    // A file created under mask 022 can't get the group's write bit: 0664 would become 0644.
    // Finding 0664 shows that the mode was set on the new file after its creation.
    EXPECT_EQ(modeOf(kept), 0664u);

    const auto fresh = folder / "fresh.kchar";
    EXPECT_EQ(writeFileAtomically(fresh, "new\n"), std::nullopt);
    // The usual 0666 of a new file, less the mask 022, is 0644.
    EXPECT_EQ(modeOf(fresh), 0644u);
    umask(old);
}

TEST(AtomicSave, ASaveThroughALinkReplacesTheFileItPointsTo) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    const auto real = folder / "real" / "hero.kchar";
    writeBytes(real, kOldText);
    std::filesystem::create_symlink(real, folder / "link.kchar");

    // A rename onto the link's own path would put a plain file in the link's place and leave the
    // real one old, so the save has to follow the link before it picks the path to replace.
    EXPECT_EQ(writeFileAtomically(folder / "link.kchar", "new\n"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.kchar"));
    EXPECT_EQ(fileBytes(real), "new\n");
    // The extra parentheses keep the preprocessor from taking the comma in the braces for one
    // between macro arguments.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"link.kchar", "real"}));
}

TEST(AtomicSave, WhatIsNotAFileIsNotReplaced) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "folder.kchar");
    EXPECT_EQ(writeFileAtomically(folder / "folder.kchar", "new\n"),
              "Could not save \"folder.kchar\": it is a folder, not a file");
    // Joining an empty name leaves a path that ends in a slash and has no file name, so the
    // message quotes the whole path instead.
    EXPECT_EQ(writeFileAtomically(folder.path() / "", "new\n"),
              "Could not save \"" + (folder.path() / "").string() + "\": it names a folder, not a file");
    EXPECT_EQ(writeFileAtomically(folder / "no such folder" / "hero.kchar", "new\n"),
              "Could not save \"hero.kchar\": No such file or directory");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder.kchar"));
}

// Whether this process can create a file in a folder without write permission, as root can.
bool writesIgnorePermissions(const std::filesystem::path& readOnlyFolder) {
    const auto probe = readOnlyFolder / "probe";
    // O_EXCL makes sure that a success means a new entry was created, which is the right being
    // asked about. The probe is unlinked again, because the test expects hero.kchar alone in the
    // folder.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

TEST(AtomicSave, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    // The file itself stays writable; what is taken away is the right to add or rename entries in
    // the folder, which a save by way of a temporary file needs.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    std::optional<std::string> problem;
    if (writesIgnorePermissions(folder.path())) {
        // Root writes into a read-only folder all the same, so the refusal is the system's answer to the
        // create, made by hand.
        std::cout << "[   NOTE   ] running with the right to write anywhere (as root): the read-only folder "
                     "is simulated by refusing the temporary file's create with EACCES\n";
        RecordProperty("read_only_folder", "simulated: create refused with EACCES");
        FailingCalls calls(Step::Open, EACCES);
        problem = saveCharacterFile(file, test::fullCharacter(), calls);
    } else {
        std::cout << "[   NOTE   ] the read-only folder is a real one (chmod 0555)\n";
        RecordProperty("read_only_folder", "real: chmod 0555");
        problem = saveCharacterFile(file, test::fullCharacter());
    }
    EXPECT_EQ(problem, "Could not save \"hero.kchar\": Permission denied");
    EXPECT_EQ(fileBytes(file), kOldText);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
}

TEST(AtomicSave, AReadOnlyFileIsNotReplaced) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    // The folder stays writable here, and a rename asks for rights on the folder, not on the file
    // it replaces. The refusal therefore has to come from a check of the old file's own
    // permissions. Root passes over them, hence asUnprivileged.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const auto problem = test::asUnprivileged(folder.path(), [&] {
        return saveCharacterFile(file, test::fullCharacter()).value_or("it was saved");
    });
    EXPECT_EQ(problem, "Could not save \"hero.kchar\": Permission denied");
    EXPECT_EQ(fileBytes(file), kOldText);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
}

// After the rename the file is the new one; a folder that cannot be flushed is said to be, without
// calling the save a failure that left the old file.
TEST(AtomicSave, AFolderThatCannotBeFlushedIsReportedAfterTheFileIsReplaced) {
    class FolderFlushFails : public FileCalls {
      public:
        int fsync(int fd) override {
            // The second flush is the folder's, which makes the rename itself lasting. It comes
            // after the replacement, so the new bytes are expected below even though a problem is
            // returned.
            if (++fsyncs == 2) {  // the first is the file's own
                errno = EIO;
                return -1;
            }
            return FileCalls::fsync(fd);
        }
        int fsyncs = 0;
    };
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    FolderFlushFails calls;
    EXPECT_EQ(writeFileAtomically(file, "new\n", calls),
              "\"hero.kchar\" was saved, but the system could not confirm that it is safely on the disk: "
              "Input/output error");
    EXPECT_EQ(calls.fsyncs, 2);
    EXPECT_EQ(fileBytes(file), "new\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
}

}  // namespace
}  // namespace chargen
