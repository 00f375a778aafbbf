#pragma once

// The handbook that Help > Handbook shows: which pages, in which order, and their Markdown as read from
// the folder the program's docs were installed to. Reading it is here so the runner and the tests see the
// same pages the window shows; drawing the Markdown is the window's.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

struct HandbookPage {
    std::string file;   // "handbook.md", as the docs name it and link to it
    std::string title;  // as the page list shows it
    std::string markdown;
};

struct Handbook {
    // The folder the pages came from; empty when none of the folders held the handbook.
    std::filesystem::path folder;
    std::vector<HandbookPage> pages;
    // What the window says in place of the pages when there are none: which folders were looked in.
    std::string missing;
};

// The pages, in order, with their titles and no text yet.
std::vector<HandbookPage> handbookContents();

// Reads the pages from the first folder that holds the first page. A page that cannot be read is left
// out; a picture that is not in the folder is left out of its page's Markdown, so no broken picture is
// drawn.
Handbook readHandbook(const std::vector<std::filesystem::path>& folders);

// The Markdown without the pictures (![alt](file)) whose file is not in the folder.
std::string withoutMissingPictures(std::string_view markdown, const std::filesystem::path& folder);

// The page a link in a page leads to ("files.md", "./files.md#keys"); -1 for a link to anything else.
int pageOfLink(const Handbook& handbook, std::string_view link);

}  // namespace chargen
