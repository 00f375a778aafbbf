#pragma once

// Running a check as a user whom a file's permissions bind, where the tests run as root, who may read and
// write any file whatever its permissions.

#include <filesystem>
#include <functional>
#include <string>

namespace chargen::test {

// Runs act and gives the text it returns. Where this process is not root, act runs here as it is. As
// root, act runs in a child process that has become the user nobody, and its text comes back through a
// pipe; folder and all it holds are handed to nobody first, so that act meets the permissions of files of
// its own. Throws where the child could not become nobody, could not reach folder, or did not end well.
std::string asUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& act);

}  // namespace chargen::test
