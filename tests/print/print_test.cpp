// Ctrl+P on the program's window, through a CUPS server of the test's own: with a cups-pdf queue the page
// arrives as a PDF that shows the window; with no queue, no default queue, a queue that refuses jobs, or
// no server at all, a message says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <optional>

#include "private_cups.h"
#include "tests/build_paths.h"

namespace {

struct Run {
    QSize client;
    QStringList messages;
    QString output;
};

// Runs print-window, the program's window pressed with Ctrl+P, as a client of the given environment.
std::optional<Run> printWindow(const QProcessEnvironment& env) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QString::fromUtf8(chargen::test::paths::kPrintWindow), {});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "print-window did not end well: " << child.readAllStandardError().toStdString();
        return std::nullopt;
    }
    Run run;
    run.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto size = QRegularExpression(QStringLiteral("^client (\\d+)x(\\d+)$")).match(line);
        if (size.hasMatch()) {
            run.client = QSize(size.captured(1).toInt(), size.captured(2).toInt());
        } else if (line.startsWith(QStringLiteral("message: "))) {
            run.messages << line.mid(9);
        }
    }
    return run;
}

// The first PDF that cups-pdf finishes in dir, waiting up to the timeout for it.
QString awaitPdf(const QString& dir, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const QStringList pdfs = QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // Ghostscript writes the file in place; a file that still grows is not done.
        if (!pdfs.isEmpty()) {
            QString path = QDir(dir).filePath(pdfs.first());
            const qint64 before = QFileInfo(path).size();
            QThread::msleep(500);
            if (before > 0 && QFileInfo(path).size() == before) {
                return path;
            }
        }
        QThread::msleep(200);
    }
    return {};
}

struct Ink {
    // The smallest rectangle holding every pixel that is not paper white: the window's grey background.
    QRect box;
    // Pixels dark enough to be text.
    int dark = 0;
};

Ink inkOf(const QImage& page) {
    Ink ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const int gray = qGray(line[x]);
            if (gray < 250) {
                ink.box = ink.box.united(QRect(x, y, 1, 1));
            }
            if (gray < 128) {
                ++ink.dark;
            }
        }
    }
    return ink;
}

TEST(Printing, CtrlPSendsAPageShowingTheWholeWindowToTheDefaultPrinter) {
    if (const QString why = PrivateCups::whyNot() + PrivateCups::whyNoPdfQueue(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    PrivateCups cups;
    if (const QString why = cups.start(); !why.isEmpty()) {
        GTEST_SKIP() << "cannot run a CUPS server here: " << why.toStdString();
    }
    const QString added = cups.addPdfQueue();
    ASSERT_TRUE(added.isEmpty()) << added.toStdString();

    const auto run = printWindow(cups.clientEnvironment());
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->messages.isEmpty()) << run->messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(run->client.isEmpty()) << run->output.toStdString();

    const QString pdf = awaitPdf(cups.outDir(), 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived; the server's log ends:\n"
                                << cups.errorLog().toStdString();

    const QString stem = QDir(cups.outDir()).filePath(QStringLiteral("page"));
    QProcess toImage;
    toImage.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, stem});
    ASSERT_TRUE(toImage.waitForFinished(30000) && toImage.exitCode() == 0)
        << toImage.readAllStandardError().toStdString();
    QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_RGB32);

    const Ink printed = inkOf(page);
    const QRect& ink = printed.box;
    ASSERT_FALSE(ink.isEmpty()) << "the page is blank";
    // The start state shows one line of text, the total's.
    EXPECT_GT(printed.dark, 20) << "the window printed with no text on it";
    // The window fills the width the page allows (a portrait page and a window wider than high), from the
    // top-left corner of the printable area, with its proportions kept.
    EXPECT_GT(ink.width(), page.width() * 8 / 10) << "ink " << ink.width() << " of " << page.width();
    EXPECT_LT(ink.top(), page.height() / 10);
    const double windowRatio = double(run->client.width()) / run->client.height();
    const double inkRatio = double(ink.width()) / ink.height();
    EXPECT_NEAR(inkRatio, windowRatio, windowRatio * 0.03)
        << "ink " << ink.width() << "x" << ink.height() << ", window " << run->client.width() << "x"
        << run->client.height();
}

// How the test's own CUPS server is set up for one run.
enum class Printers {
    NoServer,   // no server at all
    NoQueue,    // a server with no queue
    NoDefault,  // a queue, but not the default
    Rejecting,  // the default queue refuses jobs
    Holding,    // the default queue takes every job and keeps it
};

constexpr auto kQueue = "keeper";

// Starts the server and sets up its queues; empty when that went well, else why not, for a skip.
QString setUp(PrivateCups& cups, Printers printers) {
    if (printers == Printers::NoServer) {
        // Without start() the socket is never made, so a client finds nothing there.
        return {};
    }
    if (QString why = PrivateCups::whyNot(); !why.isEmpty()) {
        return why;
    }
    if (const QString why = cups.start(); !why.isEmpty()) {
        return QStringLiteral("cannot run a CUPS server here: ") + why;
    }
    const QString queue = QString::fromLatin1(kQueue);
    QString failed;
    if (printers != Printers::NoQueue) {
        failed = cups.addHoldingQueue(queue);
    }
    if (failed.isEmpty() && (printers == Printers::Rejecting || printers == Printers::Holding)) {
        failed = cups.makeDefault(queue);
    }
    if (failed.isEmpty() && printers == Printers::Rejecting) {
        failed = cups.rejectJobs(queue);
    }
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    return {};
}

struct PrinterCase {
    const char* what;
    Printers printers;
    // The message box that comes up, empty for none.
    const char* message;
};

// Where no page can be sent, a message says why; where it can, the job is in the queue.
const PrinterCase kPrinterCases[] = {
    {"no server at all", Printers::NoServer, "No printer is set up, so the window could not be printed."},
    {"a server with no queue", Printers::NoQueue,
     "No printer is set up, so the window could not be printed."},
    {"a queue that is not the default", Printers::NoDefault,
     "No default printer is set, so the window could not be printed."},
    {"a default queue that refuses jobs", Printers::Rejecting,
     "The printer did not accept the page, so the window was not printed."},
    {"a default queue that takes the job", Printers::Holding, ""},
};

void expectJobs(const PrivateCups& cups, const PrinterCase& c) {
    if (c.printers != Printers::NoServer && c.printers != Printers::NoQueue) {
        EXPECT_EQ(cups.jobCount(QString::fromLatin1(kQueue)), *c.message == '\0' ? 1 : 0);
    }
}

TEST(Printing, CtrlPSaysWhyNoPageWasSentAndTheProgramEndsNormally) {
    for (const auto& c : kPrinterCases) {
        SCOPED_TRACE(c.what);
        PrivateCups cups;
        if (const QString why = setUp(cups, c.printers); !why.isEmpty()) {
            std::printf("skipped %s: %s\n", c.what, qPrintable(why));
            continue;
        }
        const auto run = printWindow(cups.clientEnvironment());
        ASSERT_TRUE(run);
        EXPECT_EQ(run->messages.join(QLatin1Char('\n')).toStdString(), c.message);
        expectJobs(cups, c);
    }
}

#ifdef PRINT_TESTS_RUN_THE_SCRIPT
// The runner's --gui mode prints through the program's own path: the print line only for a job the
// printer took, else the program's message, as a user sees it.
TEST(Printing, TheRunnersGuiModeReportsOnlyAPageThePrinterTook) {
    for (const auto& c : kPrinterCases) {
        SCOPED_TRACE(c.what);
        PrivateCups cups;
        if (const QString why = setUp(cups, c.printers); !why.isEmpty()) {
            std::printf("skipped %s: %s\n", c.what, qPrintable(why));
            continue;
        }
        QProcess runner;
        runner.setProcessEnvironment(cups.clientEnvironment());
        runner.start(QString::fromUtf8(chargen::test::paths::kScript), {QStringLiteral("--gui")});
        runner.write("shortcut Ctrl+P\n");
        runner.closeWriteChannel();
        ASSERT_TRUE(runner.waitForFinished(60000));
        EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();
        const QString expected =
            *c.message == '\0'
                ? QStringLiteral("{\"print\":\"Form1\"}\n")
                : QStringLiteral("{\"message\":\"%1\",\"title\":\"Character Creation Program\"}\n")
                      .arg(QString::fromUtf8(c.message));
        EXPECT_EQ(QString::fromUtf8(runner.readAllStandardOutput()).toStdString(), expected.toStdString());
        expectJobs(cups, c);
    }
}
#endif

}  // namespace
