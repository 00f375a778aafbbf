/*
 * Runs a private CUPS server under a temporary directory and sets up its queues with the CUPS
 * command line tools. start() writes the configuration, launches the server and waits until it
 * answers; the queue methods need it to have succeeded, and a queue must exist before it is made
 * the default or told to reject jobs. Both the tools and a test's own client reach the server
 * through clientEnvironment(), which points them at its socket instead of the machine's server.
 * Methods that return a string give a reason for failure, and an empty one means success.
 */
#include "private_cups.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace {

constexpr auto kCupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr auto kCupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings only from here, whatever the server's ServerRoot; a queue whose device
// is cups-pdf:/NAME reads cups-pdf-NAME.conf, so each test writes a file of its own and removes it.
constexpr auto kCupsPdfConfigDir = "/etc/cups";

// True only if the file opened and the count of bytes written equals the count of characters in
// text. The two agree for ASCII, so text must be plain ASCII. An existing file is replaced.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.size();
}

}  // namespace

PrivateCups::PrivateCups() = default;

// The server goes first and its settings file after it, so no job can still be looking for the
// file. A server that ignores the polite request for 10 s is killed. If start() was never called
// there is no process to stop, and without addPdfQueue() the path is empty and nothing is removed.
PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    if (!pdfConfig_.isEmpty()) {
        QFile::remove(pdfConfig_);
    }
}

// Can be asked before an object exists, and names just the first tool that is missing. The
// directories are given outright because an ordinary user's PATH often leaves out /usr/sbin.
QString PrivateCups::whyNot() {
    for (const char* tool : {"cupsd", "lpadmin"}) {
        const QStringList path = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")};
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool), path).isEmpty()) {
            return QStringLiteral("%1 is not installed (Debian package cups)").arg(QString::fromLatin1(tool));
        }
    }
    return {};
}

// Covers only what the PDF queue needs on top of whyNot(), so a caller has to ask both. The checks
// stop at the first failure. pdftoppm is looked up on PATH; the test needs it to turn the page
// into an image, the queue itself does not.
QString PrivateCups::whyNoPdfQueue() {
    if (!QFile::exists(QString::fromLatin1(kCupsPdfBackend)) ||
        !QFile::exists(QString::fromLatin1(kCupsPdfPpd))) {
        return QStringLiteral("cups-pdf is not installed (Debian package printer-driver-cups-pdf)");
    }
    if (geteuid() != 0) {
        return QStringLiteral(
            "the cups-pdf backend runs only as root, and reads its settings only from /etc/cups");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        return QStringLiteral("pdftoppm is not installed (Debian package poppler-utils)");
    }
    return {};
}

QString PrivateCups::start() {
    if (!dir_.isValid()) {
        return QStringLiteral("no temporary directory");
    }
    // The filters run as the server's user (lp): the tree must be open to it.
    const QString root = dir_.path();
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QDir top(root);
    for (const char* sub : {"etc", "cache", "state", "spool", "tmp", "log", "out", "pdf-spool"}) {
        if (!top.mkpath(QString::fromLatin1(sub))) {
            return QStringLiteral("cannot make %1").arg(QString::fromLatin1(sub));
        }
    }
    // Written by filters and cups-pdf as other users, so open to all, as /tmp is.
    for (const char* open : {"tmp", "out", "pdf-spool"}) {
        // The mode is set by a separate chmod because the umask trims what mkpath creates, while
        // chmod applies all the bits. The leading 1 is the sticky bit: anyone may add files, but
        // not delete another user's.
        chmod(qPrintable(top.filePath(QString::fromLatin1(open))), 01777);
    }

    const QString etc = top.filePath(QStringLiteral("etc"));
    // The Listen path is the same socket() that clients get in CUPS_SERVER, so the two must stay
    // in step. With authentication off, lpadmin has no password to ask for and cannot stall an
    // unattended run.
    const QString conf = QStringLiteral(
                             "Listen %1\n"
                             "LogLevel debug\n"
                             "Browsing No\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                             .arg(socket());
    // A single arg() call replaces every %1, so all these paths land under the temporary root and
    // the system's own spool, cache and logs stay untouched.
    const QString files = QStringLiteral(
                              "ServerRoot %1/etc\n"
                              "CacheDir %1/cache\n"
                              "StateDir %1/state\n"
                              "RequestRoot %1/spool\n"
                              "TempDir %1/tmp\n"
                              "ErrorLog %1/log/error_log\n"
                              "AccessLog %1/log/access_log\n"
                              "PageLog %1/log/page_log\n"
                              "SystemGroup root\n")
                              .arg(root);
    if (!writeFile(etc + QStringLiteral("/cupsd.conf"), conf) ||
        !writeFile(etc + QStringLiteral("/cups-files.conf"), files)) {
        return QStringLiteral("cannot write the server's configuration");
    }

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.setWorkingDirectory(root);
    // Runs in the child between fork and exec. If the test dies without reaching the destructor,
    // the kernel sends the server SIGTERM, so it is not left behind.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground. Otherwise it would fork away, and cupsd_ would no longer
    // stand for the server that the destructor has to stop.
    cupsd_.start(QStringLiteral("cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), etc + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("-s"), etc + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        return QStringLiteral("cupsd did not start: %1").arg(cupsd_.errorString());
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        if (cupsd_.state() == QProcess::NotRunning) {
            return QStringLiteral("cupsd ended at once: %1").arg(QString::fromLocal8Bit(cupsd_.readAll()));
        }
        // The socket file alone is not enough, as it can exist before the server handles requests;
        // lpstat must also succeed. One lpstat call may itself take up to run()'s 15 s, so the
        // whole wait can exceed the loop's limit.
        if (QFile::exists(socket()) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).isEmpty()) {
            return {};
        }
        QThread::msleep(100);
    }
    return QStringLiteral("cupsd did not answer on %1 within 15 s").arg(socket());
}

QString PrivateCups::addPdfQueue() {
    // The name is the process's own, so tests running side by side never share a settings file.
    const QString name = QStringLiteral("chargen-test-%1").arg(QCoreApplication::applicationPid());
    // For process 4242 the queue is chargen-test-4242 and the file
    // /etc/cups/cups-pdf-chargen-test-4242.conf. The member is set before the write, so the
    // destructor also clears away a file that was only partly written.
    pdfConfig_ = QStringLiteral("%1/cups-pdf-%2.conf").arg(QString::fromLatin1(kCupsPdfConfigDir), name);
    const QString settings = QStringLiteral(
                                 "Out %1/out\n"
                                 "AnonDirName %1/out\n"
                                 "Spool %1/pdf-spool\n"
                                 "Log %1/log\n"
                                 "LogType 7\n")
                                 .arg(dir_.path());
    if (!writeFile(pdfConfig_, settings)) {
        return QStringLiteral("cannot write %1").arg(pdfConfig_);
    }
    // The device must carry the same name as the settings file, or cups-pdf would not find these
    // settings. -E comes after -p, where it enables the queue and lets it accept jobs; placed
    // before it, the option would ask for encryption instead.
    QString added = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"),
                                                    QStringLiteral("cups-pdf:/") + name, QStringLiteral("-P"),
                                                    QString::fromLatin1(kCupsPdfPpd), QStringLiteral("-E")});
    if (!added.isEmpty()) {
        return added;
    }
    return makeDefault(name);
}

QString PrivateCups::addHoldingQueue(const QString& name) {
    // Without -E lpadmin leaves a new queue stopped and refusing; cupsaccept then opens it to jobs only.
    // Nothing listens on the discard port, and a stopped queue never tries it anyway.
    const QString added = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"),
                                                          QStringLiteral("socket://127.0.0.1:9")});
    // cupsaccept runs only if the queue was made; otherwise lpadmin's reason is passed on. Jobs
    // sent here are taken and stay pending, which lets jobCount() find them later.
    return added.isEmpty() ? run(QStringLiteral("cupsaccept"), {name}) : added;
}

QString PrivateCups::makeDefault(const QString& queue) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
}

// The queue stays in place and remains the default if it was; only new jobs are turned away.
QString PrivateCups::rejectJobs(const QString& queue) {
    return run(QStringLiteral("cupsreject"), {queue});
}

// Gives -1 when lpstat fails, so a failed query is never mistaken for an empty queue, which gives
// 0.
int PrivateCups::jobCount(const QString& queue) const {
    QString listed;
    // -W all includes finished jobs, so a job counts even if it has already left the queue. lpstat
    // prints one line per job here: two lines make 2, and empty output makes 0.
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue}, &listed)
             .isEmpty()) {
        return -1;
    }
    return static_cast<int>(listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

QString PrivateCups::errorLog() const {
    QFile file(dir_.filePath(QStringLiteral("log/error_log")));
    // Only the last 4000 bytes, since the debug log level makes the file long. A log that cannot
    // be opened gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000)) : QString();
}

QProcessEnvironment PrivateCups::clientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    // These name a default printer of the client's own, which would stand over the server's.
    env.remove(QStringLiteral("PRINTER"));
    env.remove(QStringLiteral("LPDEST"));
    return env;
}

// Blocks until the tool ends or 15 s pass, and then kills it. Any non-zero exit code or crash
// counts as failure, and the tool's own words go into the reason. output is written only on
// success.
QString PrivateCups::run(const QString& program, const QStringList& arguments, QString* output) const {
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    // A caller that parses the output gets standard output alone, so a warning is not counted as a
    // job. Without output both streams are merged, keeping the messages in order for the failure
    // text.
    process.setProcessChannelMode(output != nullptr ? QProcess::SeparateChannels : QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not finish").arg(program);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("%1 failed: %2")
            .arg(program, QString::fromLocal8Bit(process.readAll() + process.readAllStandardError()));
    }
    if (output != nullptr) {
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    return {};
}
