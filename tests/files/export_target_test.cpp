// Where the sheet may be exported: the rule the window and the command line share, on a folder that
// holds one of each kind of thing an export could land on.

#include "files/export_target.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "file_test_support.h"
#include "unprivileged.h"

namespace chargen {
namespace {

using test::TempFolder;
using test::writeBytes;

// The folder the cases run against: a character file under its own name and under a PDF's, files that
// are and are not PDFs, an empty one, a pipe, a folder and a file standing where a folder should.
void fillFolder(const TempFolder& folder) {
    ASSERT_FALSE(saveCharacterFile(folder / "hero.kchar", test::fullCharacter()));
    writeBytes(folder / "hero.pdf", test::fileBytes(folder / "hero.kchar"));
    writeBytes(folder / "old.pdf", "%PDF-1.4 an older sheet");
    writeBytes(folder / "notes.pdf", "notes typed by hand");
    writeBytes(folder / "short.pdf", "%PD");
    writeBytes(folder / "empty.pdf", "");
    writeBytes(folder / "notes.txt", "not a folder");
    ASSERT_EQ(::mkfifo((folder / "pipe.pdf").c_str(), 0644), 0) << std::strerror(errno);
    std::filesystem::create_directory(folder / "cards");
}

struct TargetCase {
    const char* what;
    const char* path;    // under the folder, or whole when it starts with "/"
    const char* reason;  // after `Could not export "PATH": `; empty: the export may go there
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.what;
}

class ExportTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(ExportTarget, RefusesWhatWouldBeLostAndTakesTheRest) {
    const TempFolder folder;
    fillFolder(folder);
    const std::string given = GetParam().path;
    const auto path = given.empty() || given.front() == '/' ? std::filesystem::path(given) : folder / given;
    std::string reason = GetParam().reason;
    const std::string place = folder.path().string();
    if (const auto at = reason.find("FOLDER"); at != std::string::npos) {
        reason.replace(at, 6, place);
    }
    const auto refused = whyNotExportTo(path);
    if (reason.empty()) {
        EXPECT_FALSE(refused) << *refused;
    } else {
        EXPECT_EQ(refused.value_or("(taken)"), "Could not export \"" + path.string() + "\": " + reason + ".");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExportTarget,
    testing::Values(
        TargetCase{"NewFile", "sheet.pdf", ""}, TargetCase{"OlderPdf", "old.pdf", ""},
        TargetCase{"EmptyFile", "empty.pdf", ""}, TargetCase{"NewNameWithoutExtension", "sheet", ""},
        TargetCase{"CharacterFile", "hero.kchar", "it is a character file, which an export never replaces"},
        TargetCase{"CharacterFileNamedAsPdf", "hero.pdf",
                   "it is a character file, which an export never replaces"},
        TargetCase{"NewCharacterFileName", "new.KCHAR",
                   "a name ending in .kchar is for character files, not for a PDF"},
        TargetCase{"NotAPdf", "notes.pdf", "it is not a PDF, and an export replaces only a PDF"},
        TargetCase{"ShorterThanAPdfStart", "short.pdf", "it is not a PDF, and an export replaces only a PDF"},
        TargetCase{"Pipe", "pipe.pdf", "it is not a regular file"},
        TargetCase{"Device", "/dev/full", "it is not a regular file"},
        TargetCase{"Folder", "cards", "it is a folder"},
        TargetCase{"FolderWithSlash", "cards/", "it is a folder"},
        TargetCase{"MissingFolder", "gone/sheet.pdf", "the folder \"FOLDER/gone\" does not exist"},
        TargetCase{"FileAsFolder", "notes.txt/sheet.pdf", "\"FOLDER/notes.txt\" is not a folder"},
        TargetCase{"NoName", "", "no file name was given"}),
    [](const auto& row) { return std::string(row.param.what); });

// Places the exporting user may not write, met as such also where the tests run as root.
TEST(ExportTarget, RefusesAFolderOrFileItMayNotWrite) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "locked");
    writeBytes(folder / "kept.pdf", "%PDF-1.4 kept");
    ::chmod((folder / "kept.pdf").c_str(), 0444);
    const std::string said = test::asUnprivileged(folder.path(), [&folder] {
        ::chmod((folder / "locked").c_str(), 0555);
        return whyNotExportTo(folder / "locked/sheet.pdf").value_or("(taken)") + "\n" +
               whyNotExportTo(folder / "kept.pdf").value_or("(taken)");
    });
    EXPECT_EQ(said, "Could not export \"" + (folder / "locked/sheet.pdf").string() + "\": the folder \"" +
                        (folder / "locked").string() + "\" cannot be written to.\nCould not export \"" +
                        (folder / "kept.pdf").string() + "\": " + std::strerror(EACCES) + ".");
}

}  // namespace
}  // namespace chargen
