// File > Open Recent's list in the program's settings: each path comes back as the bytes it was kept as,
// also a name that is not UTF-8, and a list kept as strings by an earlier version still reads.
//
// A process of its own: QSettings::setPath holds for every later QSettings of the process.

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ui/qt_platform.h"

namespace chargen::ui {
namespace {

namespace fs = std::filesystem;

class RecentFiles : public ::testing::Test {
  protected:
    RecentFiles() {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("chargen-recent-" + std::to_string(seed()));
    }
    ~RecentFiles() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // What the program reads after write has changed the settings, from the settings file alone: the file
    // is copied to a folder no QSettings of this process has read, so nothing comes from memory.
    std::vector<std::string> readBackAfter(const std::function<void()>& write) {
        const fs::path written = root_ / ("written" + std::to_string(rounds_));
        const fs::path copied = root_ / ("copied" + std::to_string(rounds_));
        ++rounds_;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(written.string()));
        write();
        fs::copy(written, copied, fs::copy_options::recursive);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(copied.string()));
        return QtPlatform().recentFiles();
    }

    fs::path root_;
    int rounds_ = 0;
};

TEST_F(RecentFiles, EachPathComesBackAsItsBytes) {
    const std::vector<std::vector<std::string>> lists = {
        {"/home/ada/caf\xe9.kchar"},
        {"/home/ada/caf\xe9.kchar", "/home/ada/h\xc3\xa9ros.kchar", "/home/ada/a, b\xff.kchar"},
        {"\xef\xbb\xbfmarked.kchar", "relative/plain"},
        {},
    };
    for (const auto& paths : lists) {
        const auto read = readBackAfter([&paths] { QtPlatform().setRecentFiles(paths); });
        EXPECT_EQ(read, paths);
    }
}

// The settings of an earlier version: the paths as strings, one of them alone as a plain value.
TEST_F(RecentFiles, AListKeptAsStringsStillReads) {
    const std::vector<std::pair<QStringList, std::vector<std::string>>> cases = {
        {{QStringLiteral("/home/ada/h\u00e9ros.kchar"), QStringLiteral("/tmp/b.kchar")},
         {"/home/ada/h\xc3\xa9ros.kchar", "/tmp/b.kchar"}},
        {{QStringLiteral("/home/ada/one.kchar")}, {"/home/ada/one.kchar"}},
    };
    for (const auto& [stored, paths] : cases) {
        const QStringList& list = stored;
        const auto read =
            readBackAfter([&list] { QSettings().setValue(QStringLiteral("recentFiles"), list); });
        EXPECT_EQ(read, paths);
    }
}

}  // namespace
}  // namespace chargen::ui
