// character-script [--gui] [SCENARIO]: plays a scenario, from the file or from standard input, and
// writes what the program did as JSON lines.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "tools/character-script/headless_driver.h"
#include "tools/character-script/player.h"
#ifdef CHARGEN_HAVE_GUI
#include "tools/character-script/gui_driver.h"
#endif

namespace {

using namespace chargen::script;

// A closed standard output keeps its number taken, read-only, so that nothing opened later (the scenario,
// a socket of the GUI mode) gets it and swallows the output: every write to it fails as it should.
void keepClosedOutputClosed() {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) {
        return;
    }
    const int fd = open("/dev/null", O_RDONLY);
    if (fd != -1 && fd != STDOUT_FILENO) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
}

// The exit status, and the one line on standard error when the output could not be written.
int finish(const Player& player, int status) {
    if (const auto& failure = player.outputFailure()) {
        std::cerr << "character-script: cannot write the output: " << *failure << std::endl;
        return kOutputFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that has gone away is a failed write like any other, reported, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    keepClosedOutputClosed();
    Player player(std::cout);

    bool gui = false;
    std::string path;
    bool hasPath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--gui") {
            gui = true;
        } else if (arg.starts_with("-") || hasPath) {
            player.writeError("usage: character-script [--gui] [SCENARIO]", 0);
            return finish(player, kScenarioError);
        } else {
            path = arg;
            hasPath = true;
        }
    }

    std::ifstream file;
    if (hasPath) {
        // A directory opens as a file here but reads as nothing, which would pass as an empty scenario.
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            file.open(path);
        }
        if (!file.is_open()) {
            player.writeError("cannot read " + path, 0);
            return finish(player, kScenarioError);
        }
    }
    std::istream& scenario = hasPath ? static_cast<std::istream&>(file) : std::cin;

    std::unique_ptr<Driver> driver;
    if (gui) {
#ifdef CHARGEN_HAVE_GUI
        driver = makeGuiDriver(player, argc, argv,
                               [&player](const std::string& why) { player.writeError(why, 0); });
#else
        player.writeError("this character-script was built without the GUI mode (CHARGEN_GUI)", 0);
        return finish(player, kScenarioError);
#endif
    } else {
        driver = makeHeadlessDriver(player);
    }
    return finish(player, player.play(scenario, *driver));
}
