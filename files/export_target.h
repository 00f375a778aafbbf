#pragma once

// Where the sheet may be exported, the one rule the window and the command line share. An export never
// destroys anything: it is refused over a character file (one that reads as such, or any name ending in
// .kchar), over a file that holds something other than a PDF (one that does not start with "%PDF-"; an
// empty file holds nothing and may be replaced), and over anything a save would not replace either (a
// folder, a device, a pipe, a file this process may not write). The folder must exist and take files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

// An export's failure as one sentence: Could not export "PATH": REASON. PATH as the caller gave it.
std::string exportFailure(const std::filesystem::path& path, std::string_view reason);

// Why the sheet may not be written at path, as exportFailure words it; nullopt when it may.
std::optional<std::string> whyNotExportTo(const std::filesystem::path& path);

// The sheets a command line writes: each character file with the PDF it goes to.
struct PlannedExport {
    std::filesystem::path file;
    std::filesystem::path pdf;
};

struct ExportPlan {
    std::vector<PlannedExport> exports;
    // One sentence for each export that may not be made; when there is any, nothing is to be written.
    std::vector<std::string> refusals;
};

// Where the sheets of files go: into target when it is a folder (NAME.kchar as NAME.pdf), else to target
// itself, which takes one file only. Besides whyNotExportTo, refused: a PDF over one of the files, and two
// sheets that would land on one path, named both.
ExportPlan planExports(const std::filesystem::path& target, const std::vector<std::filesystem::path>& files);

}  // namespace chargen
