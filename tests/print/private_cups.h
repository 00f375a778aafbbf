#pragma once

// A CUPS server of the test's own: its configuration, spool and logs in a temporary directory, listening
// on a socket file there, so the machine's printers are never touched. It stops when the object goes,
// and also when the test process dies, since it is started as a child that the kernel ends with its parent.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class PrivateCups {
  public:
    PrivateCups();
    ~PrivateCups();

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Why this machine cannot run the server, or empty if it can.
    static QString whyNot();
    // Why a cups-pdf queue cannot be added here, or empty if it can.
    static QString whyNoPdfQueue();

    // Starts cupsd and waits until it answers; the error, or empty.
    QString start();
    // A cups-pdf queue, made the default, that writes each job as a PDF into outDir(); the error, or empty.
    QString addPdfQueue();
    // A queue that takes every job and keeps it: it accepts jobs but is stopped, so nothing ever goes to
    // its device, and it needs neither a driver nor root. Not the default; the error, or empty.
    QString addHoldingQueue(const QString& name);
    QString makeDefault(const QString& queue);
    // The queue refuses every job from now on, as after cupsreject; the error, or empty.
    QString rejectJobs(const QString& queue);
    // How many jobs the server holds or has done for the queue, or -1 when it cannot say.
    int jobCount(const QString& queue) const;

    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString outDir() const { return dir_.filePath(QStringLiteral("out")); }
    QString errorLog() const;
    // The environment of a client of this server.
    QProcessEnvironment clientEnvironment() const;

  private:
    // Runs a CUPS tool as a client of this server: the error, or empty; its output goes to output.
    QString run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString pdfConfig_;
};
