#pragma once

// Printing an image of a window on one page.

#include <QPixmap>
#include <QRect>
#include <QSize>

class QPrinterInfo;

namespace chargen::ui {

enum class PrintResult { Printed, NoPrinter, Failed };

// Where an image goes on a page: as large as the page allows with its proportions kept, from the page's
// top-left corner.
QRect fitOnPage(const QSize& image, const QSize& page);

// Prints the image on one page of the printer, without a dialog. A null printer prints nothing.
PrintResult printImage(const QPixmap& image, const QPrinterInfo& printer);

}  // namespace chargen::ui
