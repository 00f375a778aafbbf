#pragma once

// Printing an image of a window on one page.

#include <QPixmap>
#include <QRect>
#include <QSize>

class QPrinterInfo;

namespace chargen::ui {

// Refused: the page was drawn, but the printer's queue took no job for it (a queue that rejects jobs).
enum class PrintResult { Printed, NoPrinter, NoDefaultPrinter, Refused, Failed };

// Where an image goes on a page: as large as the page allows with its proportions kept, from the page's
// top-left corner.
QRect fitOnPage(const QSize& image, const QSize& page);

// Prints the image on one page of the printer, without a dialog, and tells whether the printer's queue
// took the job. A null printer prints nothing.
PrintResult printImage(const QPixmap& image, const QPrinterInfo& printer);

// Prints the image on the system's default printer; with printers but none of them the default, nothing
// is printed.
PrintResult printOnDefaultPrinter(const QPixmap& image);

}  // namespace chargen::ui
