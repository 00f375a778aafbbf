#pragma once

// A PDF read back with poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm), as the tests need it.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace chargen::pdftest {

// The first of the four tools that cannot be found on PATH; empty when all are there.
QString missingPopplerTool();

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QString out;
    QString err;
};
ToolRun runTool(const QString& program, const QStringList& arguments);

// `pdftotext -raw`: the text in the order it was drawn. page 0: every page, pages apart by a form feed.
QString rawText(const QString& pdf, int page = 0);

// `pdfinfo`'s fields by name ("Title", "Creator", "Pages", "Page size").
std::map<QString, QString> pdfInfo(const QString& pdf);

struct FontRow {
    QString name;
    QString type;
    bool embedded = false;
};
std::vector<FontRow> pdfFonts(const QString& pdf);

// `pdftotext -bbox`: every word with its box in points from the page's top-left corner.
struct Word {
    int page = 0;  // from 1
    QRectF box;
    QString text;
};
struct WordLayout {
    std::vector<QSizeF> pages;  // in points
    std::vector<Word> words;
};
WordLayout wordBoxes(const QString& pdf);

// The pixels of the page drawn by pdftoppm at dpi that are not paper white; -1 when it could not be drawn.
long inkedPixels(const QString& pdf, int page, int dpi);

}  // namespace chargen::pdftest
