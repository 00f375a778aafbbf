// character-script [--gui] [SCENARIO]: plays a scenario, from the file or from standard input, and
// writes what the program did as JSON lines.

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

int main(int argc, char** argv) {
    using namespace chargen::script;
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
            return kScenarioError;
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
            return kScenarioError;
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
        return kScenarioError;
#endif
    } else {
        driver = makeHeadlessDriver(player);
    }
    return player.play(scenario, *driver);
}
