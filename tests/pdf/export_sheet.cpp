// export-sheet [--as-nobody] [--no-gui] [--small] [--paper WxH] OUT.pdf: writes the sheet of a test
// character (the full one, or with --small the one of docs/view-page2.png) to OUT.pdf, on paper W by H
// millimetres or else the paper of the locale the process was started in, and says "exported" or why not
// on stdout (exit 0 or 1). With --as-nobody, started as root, it first becomes the user nobody, since root
// writes into read-only folders; it does so itself, once started, so that it runs wherever the build lies
// (a folder nobody may not enter included). The tests run it where the process the tests run in cannot
// serve: another locale, another user, a process with no QGuiApplication; by hand it gives a sheet to
// look at.

#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "sheet_characters.h"
#include "ui/sheet_pdf.h"

namespace {

// As root, the user and group nobody (65534) and no other groups; nothing as anyone else. Says why not.
bool becomeNobody() {
    if (geteuid() != 0) {
        return true;
    }
    const gid_t nobody = 65534;
    const char* failed = setgroups(0, nullptr) != 0               ? "setgroups"
                         : setresgid(nobody, nobody, nobody) != 0 ? "setresgid"
                         : setresuid(nobody, nobody, nobody) != 0 ? "setresuid"
                                                                  : nullptr;
    if (failed != nullptr) {
        std::fprintf(stderr, "export-sheet: could not become the user nobody: %s: %s\n", failed,
                     std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool gui = true;
    bool small = false;
    std::optional<QPageSize> paper;
    QString out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--as-nobody") {
            if (!becomeNobody()) {
                return 125;
            }
        } else if (arg == "--no-gui") {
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
