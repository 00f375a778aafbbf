#include "ui/printing.h"

#include <cups/cups.h>

#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <optional>

#include "forms/platform.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

// The two calls of the CUPS library that tell whether a job arrived. The library is loaded at the first
// print, not linked: it brings some twenty libraries of its own, which every start would otherwise load
// for a command most sessions never use. Qt's own printing loads it too, through its print plugin.
struct CupsJobCalls {
    using GetJobs = int (*)(cups_job_t**, const char*, int, int);
    using FreeJobs = void (*)(int, cups_job_t*);
    GetJobs getJobs = nullptr;
    FreeJobs freeJobs = nullptr;
};

const CupsJobCalls& cupsJobCalls() {
    static const CupsJobCalls calls = [] {
        CupsJobCalls found;
        // Never unloaded: QLibrary keeps a library loaded unless told to unload it.
        QLibrary library(QStringLiteral("cups"), 2);
        if (library.load()) {
            found.getJobs = reinterpret_cast<CupsJobCalls::GetJobs>(library.resolve("cupsGetJobs"));
            found.freeJobs = reinterpret_cast<CupsJobCalls::FreeJobs>(library.resolve("cupsFreeJobs"));
        }
        return found;
    }();
    return calls;
}

// The newest of this user's jobs that CUPS knows for the queue, finished ones included (0 for none), or
// nullopt when CUPS does not answer for it. Job ids only grow, so a newer one after printing is our page.
std::optional<int> newestJob(const QString& printerName) {
    const CupsJobCalls& cups = cupsJobCalls();
    if (cups.getJobs == nullptr || cups.freeJobs == nullptr) {
        return std::nullopt;
    }
    // An instance ("queue/instance") prints on its queue.
    const QByteArray queue = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    cups_job_t* jobs = nullptr;
    const int count = cups.getJobs(&jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        return std::nullopt;
    }
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        newest = std::max(newest, jobs[i].id);
    }
    cups.freeJobs(count, jobs);
    return newest;
}

}  // namespace

QRect fitOnPage(const QSize& image, const QSize& page) {
    if (image.isEmpty() || page.isEmpty()) {
        return {};
    }
    return {QPoint(0, 0), image.scaled(page, Qt::KeepAspectRatio)};
}

PrintResult printImage(const QPixmap& image, const QPrinterInfo& printer) {
    // With no printer QPrinter still calls itself valid and falls back to writing a PDF, so the printer
    // is asked for by name and a failed begin() is taken at its word.
    if (printer.isNull()) {
        return PrintResult::NoPrinter;
    }
    // Ending the painter succeeds even when the queue refuses the job, so only CUPS can say whether the
    // page went anywhere: a job that was not there before.
    const std::optional<int> before = newestJob(printer.printerName());
    if (!before) {
        return PrintResult::Failed;
    }
    QPrinter device(printer, QPrinter::HighResolution);
    device.setDocName(toQString(kProgramTitle));
    QPainter painter;
    if (!painter.begin(&device)) {
        return PrintResult::Failed;
    }
    const QRect paintable = device.pageLayout().paintRectPixels(device.resolution());
    painter.drawPixmap(fitOnPage(image.size(), paintable.size()), image);
    if (!painter.end()) {
        return PrintResult::Failed;
    }
    const std::optional<int> after = newestJob(printer.printerName());
    return after && *after > *before ? PrintResult::Printed : PrintResult::Refused;
}

PrintResult printOnDefaultPrinter(const QPixmap& image) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() && !QPrinterInfo::availablePrinterNames().isEmpty()) {
        return PrintResult::NoDefaultPrinter;
    }
    return printImage(image, printer);
}

}  // namespace chargen::ui

int chargen_print_on_default_printer(const QPixmap* image) {
    return static_cast<int>(chargen::ui::printOnDefaultPrinter(*image));
}
