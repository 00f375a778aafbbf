#pragma once

// character-script run as its own process, as a user runs it: for the tests that compare its two modes.

#include <filesystem>
#include <string>

namespace chargen::walk {

struct Ran {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string output;
    std::string errors;
    double seconds = 0;
};

// character-script playing the scenario file with the folder as its working folder (headless, or on the
// widgets with gui); its output and errors go to FOLDER.out and FOLDER.err beside it, and are returned.
Ran runScript(const std::filesystem::path& folder, const std::filesystem::path& scenario, bool gui);

}  // namespace chargen::walk
