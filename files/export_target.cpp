/*
 * Decides whether a sheet may go to a path and words each refusal for the user. whyNotExportTo
 * asks from the outside in: the path itself, the folder around it, the ending of the name, then
 * what a file already there holds; the first reason found is the answer. planExports works out a
 * PDF path for each input, compares it with the inputs and with the sheets planned before it, and
 * only then puts it through whyNotExportTo. Several inputs without a folder to take them end the
 * plan at once.
 */
#include "files/export_target.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <system_error>

#include "files/atomic_write.h"
#include "files/character_file.h"
#include "files/utf8.h"

namespace chargen {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    return "\"" + validUtf8(path.string()) + "\"";
}

// Case is folded, so Hero.KCHAR counts too. The lambda takes unsigned char because std::tolower is
// undefined for the negative values a plain char can have.
bool namesCharacterFile(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".kchar";
}

// The folder the file goes into, as the path names it; the working folder, whole, for a bare name.
fs::path folderOf(const fs::path& path) {
    // Normalizing first means sheets/../hero.pdf becomes hero.pdf, whose parent is empty, and so
    // falls to the working folder. If that cannot be found either, the path stays empty and
    // whyNotFolder refuses it.
    auto folder = path.lexically_normal().parent_path();
    std::error_code failed;
    if (folder.empty()) {
        folder = fs::current_path(failed);
    }
    return folder;
}

std::optional<std::string> whyNotFolder(const fs::path& folder) {
    std::error_code failed;
    if (!fs::exists(folder, failed)) {
        return "the folder " + quoted(folder) + " does not exist";
    }
    if (!fs::is_directory(folder, failed)) {
        return quoted(folder) + " is not a folder";
    }
    // The sheet is made beside its place and renamed into it, so the folder itself must take files.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "the folder " + quoted(folder) + " cannot be written to";
    }
    return std::nullopt;
}

// What a regular file that is there holds, as far as the rule needs to know.
std::optional<std::string> whyNotReplaceContents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 5> start{};
    in.read(start.data(), start.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    // The eof test tells an empty file from one that could not be opened: both give 0 bytes, but
    // only the empty one reaches its end. The unopened one falls through and is refused.
    if (got == 0 && in.eof()) {
        return std::nullopt;  // empty: nothing to keep
    }
    if (got == start.size() && std::string_view(start.data(), got) == "%PDF-") {
        return std::nullopt;
    }
    // Goes by content, so a character saved as hero.txt is recognized. Both outcomes refuse; only
    // the reason differs.
    if (readCharacterFile(path).character) {
        return std::string("it is a character file, which an export never replaces");
    }
    return std::string("it is not a PDF, and an export replaces only a PDF");
}

// fs::equivalent sees through links but needs files that exist. For a sheet not yet made, the
// absolute, normalized paths are compared as text instead.
bool samePath(const fs::path& a, const fs::path& b) {
    std::error_code failed;
    if (fs::equivalent(a, b, failed) && !failed) {
        return true;
    }
    const auto wholeA = fs::absolute(a, failed).lexically_normal();
    const auto wholeB = fs::absolute(b, failed).lexically_normal();
    return wholeA == wholeB;
}

}  // namespace

std::string exportFailure(const fs::path& path, std::string_view reason) {
    return "Could not export " + quoted(path) + ": " + std::string(reason) + ".";
}

std::optional<std::string> whyNotExportTo(const fs::path& path) {
    const auto refuse = [&path](std::string_view reason) { return exportFailure(path, reason); };
    if (path.empty()) {
        return refuse("no file name was given");
    }
    std::error_code failed;
    if (!path.has_filename() || fs::is_directory(path, failed)) {
        return refuse("it is a folder");
    }
    if (auto why = whyNotFolder(folderOf(path))) {
        return refuse(*why);
    }
    const bool there = fs::exists(path, failed);
    // Asked before the contents, so the ending alone refuses a path, even where no file exists
    // yet.
    if (namesCharacterFile(path)) {
        return refuse(there ? "it is a character file, which an export never replaces"
                            : "a name ending in .kchar is for character files, not for a PDF");
    }
    // A device, a pipe or a file this process may not write: refused as a save refuses it.
    if (auto why = whyNotReplaceable(path)) {
        return refuse(*why);
    }
    if (there) {
        if (auto why = whyNotReplaceContents(path)) {
            return refuse(*why);
        }
    }
    return std::nullopt;
}

ExportPlan planExports(const fs::path& target, const std::vector<fs::path>& files) {
    ExportPlan plan;
    std::error_code failed;
    const bool intoFolder = fs::is_directory(target, failed);
    if (!intoFolder && files.size() > 1) {
        plan.refusals.push_back(
            "for several files, --export-pdf takes a folder to write their sheets into: " +
            validUtf8(target.string()));
        return plan;
    }
    for (const auto& file : files) {
        fs::path pdf = intoFolder ? target / file.stem() : target;
        if (intoFolder) {
            // Appended rather than set with replace_extension: hero.v2.kchar has the stem hero.v2
            // and must become hero.v2.pdf, not hero.pdf.
            pdf += ".pdf";
        }
        // Searches all the inputs, including this file and those still to come, so no sheet lands
        // on a character that is read later.
        const auto input = std::find_if(files.begin(), files.end(),
                                        [&pdf](const fs::path& other) { return samePath(pdf, other); });
        const auto earlier = std::find_if(plan.exports.begin(), plan.exports.end(),
                                          [&pdf](const PlannedExport& e) { return samePath(pdf, e.pdf); });
        if (input != files.end()) {
            plan.refusals.push_back(exportFailure(pdf, "it is one of the character files to export"));
        } else if (earlier != plan.exports.end()) {
            plan.refusals.push_back(exportFailure(pdf, "the sheets of " + quoted(earlier->file) + " and " +
                                                           quoted(file) + " would both go there"));
        } else if (auto why = whyNotExportTo(pdf)) {
            plan.refusals.push_back(*why);
        }
        // Planned even when refused, so that a later file aiming at the same path is still caught.
        // With a/hero.kchar and b/hero.kchar going into out, the second finds out/hero.pdf taken.
        // Callers must therefore look at refusals before using exports.
        plan.exports.push_back({file, pdf});
    }
    return plan;
}

}  // namespace chargen
