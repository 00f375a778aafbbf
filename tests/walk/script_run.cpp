/*
 * Forks a child that becomes the script binary, with input from /dev/null and both output streams
 * sent to files, then waits for it to end. The files are read only after that wait, so the texts
 * are complete, and no pipe can fill up and stall the child.
 */
#include "tests/walk/script_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/build_paths.h"

namespace chargen::walk {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace

Ran runScript(const fs::path& folder, const fs::path& scenario, bool gui) {
    const auto outPath = fs::path(folder.string() + ".out");
    const auto errPath = fs::path(folder.string() + ".err");
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Both files are opened before chdir, so a relative folder still names them from the
        // caller's directory.
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        const std::string binary = test::paths::kScript;
        const std::string scenarioPath = scenario.string();
        std::string guiFlag = "--gui";
        std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
        if (gui) {
            argv.push_back(guiFlag.data());
        }
        // Used after chdir, so a relative scenario path would be looked up inside the folder.
        argv.push_back(const_cast<char*>(scenarioPath.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _exit keeps the forked copy from flushing the parent's
        // buffers.
        _exit(127);
    }
    Ran ran;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        ran.status = WEXITSTATUS(status);
    }
    ran.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ran.output = readBytes(outPath);
    ran.errors = readBytes(errPath);
    return ran;
}

}  // namespace chargen::walk
