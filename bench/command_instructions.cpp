// The instructions one user command costs, headless, on a full character, counted by valgrind's callgrind:
//
//   valgrind --tool=callgrind bench/command_instructions
//
// prints one line per command. Each command is played as the scenario runner plays it headless (its
// control found by name, then the model's user call), so the history and the title's modified marker run
// as they do for a user. It is played once to warm up, then kPlays times between a CALLGRIND_ZERO_STATS
// and a CALLGRIND_DUMP_STATS_AT named after it; the figure is the dump's total over kPlays, which holds
// the plays and the few instructions of the loop around them. The dumps are read back from where
// callgrind writes them by default, callgrind.out.PID.PART in the working folder, so callgrind is run here
// without --callgrind-out-file. Without valgrind the commands are played all the same and nothing is
// counted: the client requests do nothing then.

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bench/full_character.h"

namespace chargen::bench {

namespace {

// An even number, so an input that alternates between two texts is counted as often each way.
constexpr int kPlays = 4;

struct Window {
    QuietPlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    ControlId control(const char* name) const { return *m.find(name); }
};

// The total of the dump with this part number, when it was the one named after the command.
std::optional<unsigned long long> dumpTotal(int part, const std::string& command) {
    std::ifstream dump("callgrind.out." + std::to_string(getpid()) + "." + std::to_string(part));
    bool named = false;
    for (std::string line; std::getline(dump, line);) {
        named = named || line == "desc: Trigger: Client Request: " + command;
        if (named && line.starts_with("summary: ")) {
            return std::stoull(line.substr(9));
        }
    }
    return std::nullopt;
}

class Counter {
  public:
    // play(0) warms up; play(1) to play(kPlays) are counted. An odd and an even play differ where the
    // command alternates.
    void count(const std::string& command, const std::function<void(int)>& play) {
        play(0);
        CALLGRIND_ZERO_STATS;
        for (int i = 1; i <= kPlays; ++i) {
            play(i);
        }
        CALLGRIND_DUMP_STATS_AT(command.c_str());
        if (RUNNING_ON_VALGRIND == 0) {
            std::printf("%s: not counted\n", command.c_str());
            return;
        }
        const auto total = dumpTotal(++dumps_, command);
        if (!total) {
            throw std::runtime_error("no callgrind dump of \"" + command +
                                     "\" in the working folder: run under valgrind --tool=callgrind, without "
                                     "--callgrind-out-file");
        }
        std::printf("%s: %llu instructions\n", command.c_str(), (*total + kPlays / 2) / kPlays);
    }

  private:
    int dumps_ = 0;
};

// A word typed into the name box, two words in turn. Neither is the name the character holds or was saved
// with, so each play leaves it changed, in a file or not.
struct Words {
    const char* even;
    const char* odd;
};
constexpr Words kWords{"Nightwing", "Nightjar"};
constexpr Words kWordsInAFile{"Nighthawk", "Nightowl"};

void typeName(Window& w, int play, const Words& words) {
    w.m.userType(w.control("txtname"), play % 2 == 0 ? words.even : words.odd);
}

// A refused command costs less than the one meant: no figure may stand for one.
void refusedNothing(const Window& w) {
    if (w.platform.messages != 0) {
        throw std::runtime_error("a message box came up: some command was refused");
    }
}

void saveInto(Window& w, const std::filesystem::path& path) {
    w.platform.fileToChoose = path.string();
    w.m.userChoose("Save");
    if (w.form.hasUnsavedChanges()) {
        throw std::runtime_error("the character was not saved to " + path.string());
    }
}

void countOnTheFullCharacter(Counter& counter, const std::filesystem::path& folder) {
    Window w;
    fillCharacter(w.form, w.platform);
    counter.count("CAD page 1", [&w](int) { w.m.userChoose("page1"); });
    counter.count("CAD page 2", [&w](int) { w.m.userChoose("page2"); });
    w.m.userChoose("abilities");
    counter.count("An ability level picked",
                  [&w](int play) { w.m.userPick(w.control("cmBint1"), play % 2 == 0 ? "3" : "12"); });
    w.m.userChoose("info");
    counter.count("A word typed", [&w](int play) { typeName(w, play, kWords); });
    saveInto(w, folder / "full.kchar");
    counter.count("A word typed, in a file, full character",
                  [&w](int play) { typeName(w, play, kWordsInAFile); });
    refusedNothing(w);
}

void countOnAnEmptyCharacter(Counter& counter, const std::filesystem::path& folder) {
    Window w;
    w.m.userChoose("info");
    // Not in a file too, so the marker's own cost can be told from the typing's on either character.
    counter.count("A word typed, empty character", [&w](int play) { typeName(w, play, kWords); });
    saveInto(w, folder / "empty.kchar");
    counter.count("A word typed, in a file, empty character",
                  [&w](int play) { typeName(w, play, kWordsInAFile); });
    refusedNothing(w);
}

// A folder of this run's own for the two character files, removed when the run ends.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "command_instructions.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder could be made");
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

}  // namespace chargen::bench

int main() {
    try {
        const chargen::bench::TemporaryFolder folder;
        chargen::bench::Counter counter;
        chargen::bench::countOnTheFullCharacter(counter, folder.path());
        chargen::bench::countOnAnEmptyCharacter(counter, folder.path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "command_instructions: %s\n", e.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
