// What a killed save leaves behind is removed by the next save of the file, and nothing else is; a save
// through a link writes the file the link names, even one that is not there yet.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <utility>

#include "file_test_support.h"

namespace chargen {
namespace {

using test::fileBytes;
using test::writeBytes;

const std::string kOldText = "the file as it was before the save\n";

// Makes the file as old as a save killed an hour ago would have left it.
void age(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

// A save of hero.kchar whose process is killed with SIGKILL halfway through writing the text.
class KilledHalfway : public FileCalls {
  public:
    ssize_t write(int fd, const void* data, std::size_t size) override {
        FileCalls::write(fd, data, size / 2);
        ::kill(::getpid(), SIGKILL);
        return -1;
    }
};

TEST(SaveLeftovers, ASaveKilledHalfwayLeavesItsTemporaryFileAndTheNextSaveRemovesIt) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    const auto character = test::fullCharacter();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KilledHalfway calls;
        saveCharacterFile(file, character, calls);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto left = folder.names();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".hero.kchar.") && left[0].ends_with(".tmp")) << left[0];
    EXPECT_EQ(fileBytes(file), kOldText);

    // Just left, it might still be a save's own; an hour old, and locked by no one, it is not.
    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    EXPECT_EQ(folder.names(), left);
    age(folder / left[0]);
    ASSERT_EQ(saveCharacterFile(file, character), std::nullopt);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"hero.kchar"});
    EXPECT_EQ(fileBytes(file), characterFileText(character));
}

TEST(SaveLeftovers, OnlyTheFilesOwnStaleTemporaryFilesAreRemoved) {
    struct Case {
        const char* name;
        std::string file;
        bool removed;
    };
    const Case cases[] = {
        {"a killed save's", ".hero.kchar.0123456789ab.tmp", true},
        {"another file's", ".other.kchar.0123456789ab.tmp", false},
        {"not hidden", "hero.kchar.0123456789ab.tmp", false},
        {"eleven random digits", ".hero.kchar.0123456789a.tmp", false},
        {"thirteen random digits", ".hero.kchar.0123456789abc.tmp", false},
        {"digits the program does not write", ".hero.kchar.0123456789AB.tmp", false},
        {"another ending", ".hero.kchar.0123456789ab.tmp.bak", false},
        {"the name alone", ".hero.kchar.tmp", false},
    };
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    writeBytes(file, kOldText);
    std::vector<std::string> kept{"hero.kchar"};
    for (const auto& c : cases) {
        writeBytes(folder / c.file, "what a save left\n");
        age(folder / c.file);
        if (!c.removed) {
            kept.push_back(c.file);
        }
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(writeFileAtomically(file, "new\n"), std::nullopt);
    EXPECT_EQ(folder.names(), kept);
    EXPECT_EQ(fileBytes(file), "new\n");
}

// A second program saving the same file at the same moment holds its temporary file's lock, and a young
// file may be one whose save has not taken its lock yet: neither is removed.
TEST(SaveLeftovers, ATemporaryFileASaveMayStillBeWritingIsKept) {
    test::TempFolder folder;
    const auto file = folder / "hero.kchar";
    const auto young = folder / ".hero.kchar.00000000000a.tmp";
    const auto locked = folder / ".hero.kchar.00000000000b.tmp";
    writeBytes(young, "a save of a moment ago\n");
    writeBytes(locked, "a save that is writing still\n");
    age(locked);
    const int fd = ::open(locked.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ASSERT_EQ(writeFileAtomically(file, "new\n"), std::nullopt);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{".hero.kchar.00000000000a.tmp",
                                                        ".hero.kchar.00000000000b.tmp", "hero.kchar"}));
    ::close(fd);
    ASSERT_EQ(writeFileAtomically(file, "newer\n"), std::nullopt);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{".hero.kchar.00000000000a.tmp", "hero.kchar"}));
}

// What a link points to, with {folder} standing for the test's folder and {name} for that folder's name.
std::string linkTo(std::string to, const test::TempFolder& folder) {
    for (const auto& [word, value] : {std::pair{std::string("{folder}"), folder.path().string()},
                                      std::pair{std::string("{name}"), folder.path().filename().string()}}) {
        if (const auto at = to.find(word); at != std::string::npos) {
            to.replace(at, word.size(), value);
        }
    }
    return to;
}

TEST(SaveLeftovers, ASaveThroughALinkToAFileNotThereYetMakesThatFile) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // a link's name and what it points to
    };
    const Case cases[] = {
        {"a link named from its folder", {{"link.kchar", "real/hero.kchar"}}},
        {"a link of the whole path", {{"link.kchar", "{folder}/real/hero.kchar"}}},
        {"a link to a link", {{"link.kchar", "other.kchar"}, {"other.kchar", "real/hero.kchar"}}},
        {"a link up and down again", {{"link.kchar", "../{name}/real/hero.kchar"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        std::filesystem::create_directory(folder / "real");
        for (const auto& [link, to] : c.links) {
            std::filesystem::create_symlink(linkTo(to, folder), folder / link);
        }
        ASSERT_EQ(writeFileAtomically(folder / "link.kchar", "new\n"), std::nullopt);
        EXPECT_EQ(fileBytes(folder / "real" / "hero.kchar"), "new\n");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.kchar"));
        EXPECT_EQ(std::filesystem::directory_iterator(folder / "real")->path().filename(), "hero.kchar");
    }
}

TEST(SaveLeftovers, ALinkToAFolderThatIsNotThereOrALoopFails) {
    test::TempFolder folder;
    std::filesystem::create_symlink("nowhere/hero.kchar", folder / "lost.kchar");
    std::filesystem::create_symlink("loop.kchar", folder / "loop.kchar");
    EXPECT_EQ(writeFileAtomically(folder / "lost.kchar", "new\n"),
              "Could not save \"lost.kchar\": No such file or directory");
    EXPECT_EQ(writeFileAtomically(folder / "loop.kchar", "new\n"),
              "Could not save \"loop.kchar\": Too many levels of symbolic links");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"loop.kchar", "lost.kchar"}));
}

}  // namespace
}  // namespace chargen
