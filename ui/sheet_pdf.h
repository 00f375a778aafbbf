#pragma once

// The character sheet as a PDF file: CAD page 1's sheet text first, then from a new page the action cards
// of CAD page 2 in its grid, the modifier cards, the challenge cards and the total line, in the window's
// fonts, as text with the fonts embedded. The title is the hero's name ("Character" for a name that is
// empty or only blanks), the creator "Character Creation Program " and the version. docs/pdf-export.md
// shows what goes where.
//
// Needs a QGuiApplication (a QApplication will do; the offscreen platform is enough): fonts are found and
// measured through it. Without one the export is refused with a reason rather than attempted.

#include <QPageSize>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "core/character.h"
#include "files/atomic_write.h"

namespace chargen::ui {

// The blank kept on each side of the paper.
inline constexpr double kSheetMarginMillimetres = 15.0;

struct SheetPdfOptions {
    // The paper; none: the system locale's, Letter where it measures in US units (QLocale's
    // ImperialUSSystem), A4 everywhere else. Paper leaving less room inside the margins than one of the
    // window's cards is refused.
    std::optional<QPageSize> pageSize;
    // The program's version in the file's creator field; none: QCoreApplication::applicationVersion().
    std::optional<QString> version;
    // The system calls that write the file; none: the system's own. A test gives calls that fail.
    FileCalls* calls = nullptr;
};

// Writes the sheet to path: nullopt when the file is written, else one sentence in UTF-8 naming the file
// and saying why not, e.g. `Could not export "/home/ada/gone/sheet.pdf": the folder "/home/ada/gone" does
// not exist.` Where the sheet may go is whyNotExportTo's rule (files/export_target.h). The file is written
// as writeFileAtomically writes one, so a failed export leaves no part of a file behind and a file that
// was there before as it was.
std::optional<std::string> writeSheetPdf(const Character& character, const QString& path,
                                         const SheetPdfOptions& options = {});
// The same for a path as the system's bytes, which need not be UTF-8; the message shows each byte that is
// not as U+FFFD.
std::optional<std::string> writeSheetPdf(const Character& character, const std::filesystem::path& path,
                                         const SheetPdfOptions& options = {});

}  // namespace chargen::ui
