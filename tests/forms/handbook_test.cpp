// The handbook's pages as the window gets them: found in the first folder that has them, in order, with
// no picture that is not there.

#include "forms/handbook.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/build_paths.h"
#include "tests/files/file_test_support.h"

namespace chargen {
namespace {

// Binary mode keeps "\n" as one byte on Windows too, so the pages can be compared exactly. The
// temporary stream closes at the end of the statement, so the file is complete before it is read.
// An empty text still creates the file.
void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> titlesOf(const Handbook& handbook) {
    std::vector<std::string> titles;
    for (const auto& page : handbook.pages) {
        titles.push_back(page.title);
    }
    return titles;
}

TEST(Handbook, TheDocsHoldEveryPageWithAHeading) {
    const auto handbook = readHandbook({std::filesystem::path(test::paths::kSourceDir) / "docs"});
    ASSERT_EQ(handbook.pages.size(), handbookContents().size());
    // Compares titles in order, so a page read into the wrong place fails even though the count is
    // right.
    EXPECT_EQ(titlesOf(handbook), titlesOf({.pages = handbookContents()}));
    for (const auto& page : handbook.pages) {
        EXPECT_TRUE(page.markdown.starts_with("# ")) << page.file;
    }
    EXPECT_TRUE(handbook.missing.empty());
}

TEST(Handbook, ComesFromTheFirstFolderWithItsFirstPageAndLeavesOutAPageItLacks) {
    test::TempFolder empty;
    test::TempFolder partial;
    test::TempFolder later;
    write(partial / "handbook.md", "# Start\n");
    write(partial / "undo.md", "# Undo\n");
    write(later / "handbook.md", "# Not this one\n");
    // This folder holds a page but not the first one, so it is passed over, and its files.md must
    // not be mixed into the handbook found later.
    write(empty / "files.md", "# Files without a first page\n");

    const auto handbook = readHandbook({empty.path(), partial.path(), later.path()});
    EXPECT_EQ(handbook.folder, partial.path());
    // Just the two pages of the chosen folder: the rest of the contents are left out, not filled
    // in from the other folders.
    ASSERT_EQ(handbook.pages.size(), 2U);
    EXPECT_EQ(handbook.pages[0].markdown, "# Start\n");
    EXPECT_EQ(handbook.pages[1].file, "undo.md");
}

TEST(Handbook, MissingSaysWhereItWasLookedFor) {
    test::TempFolder empty;
    // This path is not created, so a folder that does not exist is covered beside one that is
    // empty.
    const auto nowhere = empty / "nowhere";
    const auto handbook = readHandbook({empty.path(), nowhere});
    EXPECT_TRUE(handbook.pages.empty());
    EXPECT_NE(handbook.missing.find("not installed"), std::string::npos);
    // The message lists the searched folders in the order given, one to a line.
    EXPECT_NE(handbook.missing.find(empty.path().string() + "\n" + nowhere.string()), std::string::npos);
}

TEST(Handbook, LeavesOutOnlyThePicturesThatAreNotThere) {
    test::TempFolder folder;
    // An empty file is enough, because what counts is that the picture exists, not what is in it.
    write(folder / "view-info.png", "");
    // Only the picture's own markup is cut out: the spaces on both sides of gone.png stay, which
    // leaves two in "See  here". A web address is kept without looking in the folder, and an
    // unclosed picture is left as it is written.
    const struct {
        std::string markdown;
        std::string kept;
    } cases[] = {
        {"See ![Info](view-info.png) here", "See ![Info](view-info.png) here"},
        {"See ![Gone](gone.png) here", "See  here"},
        {"![Gone](gone.png)![Info](view-info.png)", "![Info](view-info.png)"},
        {"![Web](https://example.org/a.png)", "![Web](https://example.org/a.png)"},
        {"[a link](files.md) and ![unclosed](x.png", "[a link](files.md) and ![unclosed](x.png"},
        {"no pictures", "no pictures"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutMissingPictures(c.markdown, folder.path()), c.kept) << c.markdown;
    }
}

TEST(Handbook, ALinkLeadsToItsPage) {
    const Handbook handbook{.pages = handbookContents()};
    // The page is the position in the contents, counted from 0, or -1 when the link leads to no
    // page. A leading "./" and a "#" part after the file name are ignored, but "#keys" alone names
    // no file. A web address does not match although it ends in files.md.
    const struct {
        std::string link;
        int page;
    } cases[] = {
        {"handbook.md", 0},
        {"files.md", 2},
        {"./undo.md", 3},
        {"pdf-export.md#fonts", 4},
        {"performance.md", -1},
        {"#keys", -1},
        {"https://example.org/files.md", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageOfLink(handbook, c.link), c.page) << c.link;
    }
}

}  // namespace
}  // namespace chargen
