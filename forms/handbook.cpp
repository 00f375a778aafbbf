/*
 * Reads the handbook's Markdown pages from disk and resolves links between them. The fixed
 * contents list drives the reading: its first entry decides which folder is used, and each page
 * read from there passes through the picture filter before it is stored. Links are then matched
 * against the pages actually stored.
 */
#include "forms/handbook.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace chargen {

namespace {

bool readWhole(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    text = std::move(whole).str();
    // An empty file still counts as read: inserting nothing sets the fail bit on the string
    // stream, not on the file stream tested here.
    return !in.bad();
}

bool isFileIn(const std::filesystem::path& folder, std::string_view name) {
    // The error code overload keeps a failed lookup from throwing; it then counts as no file.
    std::error_code failed;
    return std::filesystem::is_regular_file(folder / std::filesystem::path(name), failed);
}

}  // namespace

std::vector<HandbookPage> handbookContents() {
    return {{"handbook.md", "Getting started", ""},
            {"desktop.md", "The window", ""},
            {"files.md", "Character files", ""},
            {"undo.md", "Undo and redo", ""},
            {"pdf-export.md", "The sheet as a PDF", ""}};
}

Handbook readHandbook(const std::vector<std::filesystem::path>& folders) {
    Handbook handbook;
    const auto contents = handbookContents();
    for (const auto& folder : folders) {
        if (!isFileIn(folder, contents.front().file)) {
            continue;
        }
        handbook.folder = folder;
        for (auto page : contents) {
            std::string text;
            if (readWhole(folder / page.file, text)) {
                page.markdown = withoutMissingPictures(text, folder);
                handbook.pages.push_back(std::move(page));
            }
        }
        return handbook;
    }
    handbook.missing = "The handbook is not installed: its pages were looked for in";
    for (const auto& folder : folders) {
        handbook.missing += "\n" + folder.string();
    }
    return handbook;
}

std::string withoutMissingPictures(std::string_view markdown, const std::filesystem::path& folder) {
    std::string kept;
    std::size_t from = 0;
    while (true) {
        const auto start = markdown.find("![", from);
        const auto middle = start == std::string_view::npos ? start : markdown.find("](", start);
        const auto end = middle == std::string_view::npos ? middle : markdown.find(')', middle);
        if (end == std::string_view::npos) {
            kept.append(markdown.substr(from));
            return kept;
        }
        const auto file = markdown.substr(middle + 2, end - middle - 2);
        const bool remote = file.find("://") != std::string_view::npos;
        // With "a![x](p.png)b", start is 1 and end is 11: a missing p.png keeps only "a",
        // otherwise the text through ")" is kept.
        kept.append(markdown.substr(from, (remote || isFileIn(folder, file) ? end + 1 : start) - from));
        from = end + 1;
    }
}

int pageOfLink(const Handbook& handbook, std::string_view link) {
    // Without a "#", find gives npos and substr keeps the whole link.
    link = link.substr(0, link.find('#'));
    if (link.starts_with("./")) {
        link.remove_prefix(2);
    }
    for (std::size_t i = 0; i < handbook.pages.size(); ++i) {
        if (handbook.pages[i].file == link) {
            // This is a position in the pages that were read, so it shifts when an earlier page
            // was left out.
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace chargen
