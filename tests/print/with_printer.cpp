// with-printer COMMAND [ARGUMENT...]: runs the command as a client of a CUPS server of its own, whose
// default printer takes every job and keeps it, so a program that prints finds a printer that accepts
// its page. Ends with the command's exit status, or with 77, a skipped test, where no server can run.

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "private_cups.h"

namespace {

constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList command = QCoreApplication::arguments().mid(1);
    if (command.isEmpty()) {
        std::fprintf(stderr, "usage: with-printer COMMAND [ARGUMENT...]\n");
        return 2;
    }
    PrivateCups cups;
    QString why = PrivateCups::whyNot();
    if (why.isEmpty()) {
        why = cups.start();
    }
    if (!why.isEmpty()) {
        std::fprintf(stderr, "with-printer: no CUPS server here: %s\n", qPrintable(why));
        return kSkipped;
    }
    const QString queue = QStringLiteral("keeper");
    QString failed = cups.addHoldingQueue(queue);
    if (failed.isEmpty()) {
        failed = cups.makeDefault(queue);
    }
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "with-printer: %s\n", qPrintable(failed));
        return kSkipped;
    }

    QProcess child;
    child.setProcessEnvironment(cups.clientEnvironment());
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    const QString program = command.takeFirst();
    child.start(program, command);
    if (!child.waitForStarted() || !child.waitForFinished(-1)) {
        std::fprintf(stderr, "with-printer: %s did not run: %s\n", qPrintable(program),
                     qPrintable(child.errorString()));
        return 2;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 2;
}
