#include "ui/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "forms/platform.h"

namespace chargen::ui {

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
    QPrinter device(printer, QPrinter::HighResolution);
    device.setDocName(QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size())));
    QPainter painter;
    if (!painter.begin(&device)) {
        return PrintResult::Failed;
    }
    const QRect paintable = device.pageLayout().paintRectPixels(device.resolution());
    painter.drawPixmap(fitOnPage(image.size(), paintable.size()), image);
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace chargen::ui
