// A write that fails part way (a full disk, a drive that will not flush) is reported, and the sheet that
// was at the path before stays whole: nothing of the new sheet is left behind.

#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "sheet_characters.h"
#include "ui/sheet_pdf.h"

namespace chargen::ui {
namespace {

using pdftest::smallCharacter;

const QByteArray kOlderSheet = "%PDF-1.4 the sheet exported before, which must stay whole\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A drive that takes the bytes but cannot flush them.
class FailingFsync : public FileCalls {
  public:
    int fsync(int /*fd*/) override {
        errno = EIO;
        return -1;
    }
};

TEST(ExportFailure, AFailedFlushIsSaidAndTheOlderSheetStays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("sheet.pdf"));
    writeFile(out, kOlderSheet);
    FailingFsync calls;
    const auto failed = writeSheetPdf(smallCharacter("Granite"), out, {.calls = &calls});
    EXPECT_EQ(failed.value_or("(written)"),
              "Could not export \"" + out.toStdString() + "\": " + std::strerror(EIO) + ".");
    EXPECT_EQ(readFile(out), kOlderSheet);
    EXPECT_EQ(namesIn(dir.path()), QStringList{QStringLiteral("sheet.pdf")});
}

// A small tmpfs of the test's own, filled up but for the older sheet: the export does not fit.
class FullDisk : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const std::string where = dir_.path().toStdString();
        if (::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "; it takes root outside a container that forbids it), so a full disk "
                            "cannot be made";
        }
        mounted_ = true;
        writeFile(dir_.filePath(QStringLiteral("sheet.pdf")), kOlderSheet);
        // Filled until the file system takes no more.
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    void TearDown() override {
        if (mounted_) {
            ::umount(dir_.path().toStdString().c_str());
        }
    }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST_F(FullDisk, TheExportSaysSoAndTheOlderSheetStaysWhole) {
    const QString out = dir_.filePath(QStringLiteral("sheet.pdf"));
    const auto failed = writeSheetPdf(smallCharacter("Granite"), out);
    EXPECT_EQ(failed.value_or("(written)"),
              "Could not export \"" + out.toStdString() + "\": " + std::strerror(ENOSPC) + ".");
    EXPECT_EQ(readFile(out), kOlderSheet);
    EXPECT_EQ(namesIn(dir_.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("sheet.pdf")}));
}

}  // namespace
}  // namespace chargen::ui
