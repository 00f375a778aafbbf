/*
 * Runs the poppler command-line tools as child processes, blocking until each ends or its time is
 * up, and turns what they print into Qt values. Every run goes through runTool; the parsers go
 * line by line and pass over lines that do not match. The text readers ignore the exit code, so a
 * tool that fails before printing gives an empty result, while inkedPixels answers -1.
 */
#include "poppler.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace chargen::pdftest {

QString missingPopplerTool() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return QString::fromLatin1(tool);
        }
    }
    return {};
}

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    run.started = process.waitForStarted(10000);
    // A tool that does not start within 10 seconds or end within 60 leaves exitCode at -1 and out
    // empty. It is killed and waited for so that no child is still running when process is
    // destroyed.
    if (!run.started || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = process.errorString();
        return run;
    }
    // A crash counts as -1 too, so 0 means the tool ended by itself and reported success.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString rawText(const QString& pdf, int page) {
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0) {
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    }
    // The dash sends the text to stdout; without it pdftotext writes a file beside the PDF.
    args << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args).out;
}

std::map<QString, QString> pdfInfo(const QString& pdf) {
    std::map<QString, QString> fields;
    const ToolRun run =
        runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        // Only the first colon splits, so "Title: A: B" gives "Title" the value "A: B".
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            fields[line.left(colon)] = line.mid(colon + 1).trimmed();
        }
    }
    return fields;
}

std::vector<FontRow> pdfFonts(const QString& pdf) {
    // name, type (one or two words), encoding, emb, sub, uni, object, generation
    static const QRegularExpression row(
        QStringLiteral(R"(^(\S+)\s+(.+?)\s+(\S+)\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"));
    std::vector<FontRow> fonts;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {pdf}).out.split(QLatin1Char('\n'));
    // The first two lines are the column titles and the dashes under them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const auto match = row.match(lines.at(i));
        if (match.hasMatch()) {
            fonts.push_back({match.captured(1), match.captured(2), match.captured(4) == u"yes"});
        }
    }
    return fonts;
}

namespace {

QString unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // Last, so that "&amp;lt;" ends as "&lt;"; done first, it would go on to become "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

}  // namespace

WordLayout wordBoxes(const QString& pdf) {
    static const QRegularExpression page(QStringLiteral(R"rx(<page width="([\d.]+)" height="([\d.]+)">)rx"));
    static const QRegularExpression word(QStringLiteral(
        R"rx(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)rx"));
    WordLayout layout;
    const ToolRun run = runTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        if (const auto p = page.match(line); p.hasMatch()) {
            layout.pages.emplace_back(p.captured(1).toDouble(), p.captured(2).toDouble());
        } else if (const auto w = word.match(line); w.hasMatch()) {
            const QPointF from(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF to(w.captured(3).toDouble(), w.captured(4).toDouble());
            // A page's line comes before its words, so the number of pages read so far is the
            // word's page, counted from 1.
            layout.words.push_back(
                {static_cast<int>(layout.pages.size()), QRectF(from, to), unescaped(w.captured(5))});
        }
    }
    return layout;
}

long inkedPixels(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                 QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile"), pdf, stem});
    // With -singlefile pdftoppm adds no page number to the stem, so the name is known beforehand.
    QFile file(stem + QStringLiteral(".ppm"));
    if (run.exitCode != 0 || !file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray data = file.readAll();
    // P6, width, height, largest value, then one byte each of red, green and blue a pixel.
    static const QRegularExpression header(QStringLiteral(R"(^P6\s+(\d+)\s+(\d+)\s+(\d+)\s)"));
    // Latin-1 makes one character of each byte, so the match's length is also the byte offset of
    // the first pixel.
    const auto match = header.match(QString::fromLatin1(data.left(64)));
    if (!match.hasMatch() || match.captured(3) != u"255") {
        return -1;
    }
    const qsizetype start = match.capturedLength(0);
    const qsizetype bytes = match.captured(1).toLongLong() * match.captured(2).toLongLong() * 3;
    // A 331 by 468 picture needs 464,724 bytes after its header; a shorter file is given up here,
    // before the loop could read past its end.
    if (data.size() < start + bytes) {
        return -1;
    }
    long inked = 0;
    for (qsizetype i = start; i < start + bytes; i += 3) {
        // Read as unsigned: where char is signed, a white 255 would be -1 and count as ink.
        const auto* rgb = reinterpret_cast<const unsigned char*>(data.constData() + i);
        inked += (rgb[0] < 250 || rgb[1] < 250 || rgb[2] < 250) ? 1 : 0;
    }
    return inked;
}

}  // namespace chargen::pdftest
