// export-sheet [--no-gui] [--small] [--paper WxH] OUT.pdf: writes the sheet of a test character (the full
// one, or with --small the one of docs/view-page2.png) to OUT.pdf, on paper W by H millimetres or else the
// paper of the locale the process was started in, and says "exported" or why not on stdout (exit 0 or 1).
// The tests run it where the process the tests run in cannot serve: another locale, another user, a
// process with no QGuiApplication; by hand it gives a sheet to look at.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "sheet_characters.h"
#include "ui/sheet_pdf.h"

int main(int argc, char** argv) {
    bool gui = true;
    bool small = false;
    std::optional<QPageSize> paper;
    QString out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-gui") {
            gui = false;
        } else if (arg == "--small") {
            small = true;
        } else if (arg == "--paper" && i + 1 < argc) {
            const auto size =
                QRegularExpression(QStringLiteral(R"(^(\d+)x(\d+)$)")).match(QString::fromLatin1(argv[++i]));
            if (!size.hasMatch()) {
                std::fprintf(stderr, "export-sheet: --paper takes WIDTHxHEIGHT in millimetres\n");
                return 2;
            }
            paper = QPageSize(QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()),
                              QPageSize::Millimeter);
        } else {
            out = QString::fromLocal8Bit(argv[i]);
        }
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: export-sheet [--no-gui] [--small] [--paper WxH] OUT.pdf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app;
    if (gui) {
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const auto character =
        small ? chargen::pdftest::smallCharacter("Granite") : chargen::pdftest::richCharacter();
    const auto failed =
        chargen::ui::writeSheetPdf(character, out, {.pageSize = paper, .version = QStringLiteral("1.5")});
    std::printf("%s\n", failed ? failed->c_str() : "exported");
    return failed ? 1 : 0;
}
