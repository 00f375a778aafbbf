#pragma once

// Printing an image of a window on one page. This is the print module, a library of its own beside the
// program: the program loads it at the first print (ui/print_module.h), so that Qt's print support, a
// large library, is not loaded at every start for a command most sessions never use.

#include <QPixmap>
#include <QRect>
#include <QSize>

#include "ui/print_result.h"

class QPrinterInfo;

namespace chargen::ui {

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

// The module's entry, looked up by this name when it is loaded: printOnDefaultPrinter, its result as the
// number of its PrintResult.
extern "C" Q_DECL_EXPORT int chargen_print_on_default_printer(const QPixmap* image);
