#include "ui/sheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "files/atomic_write.h"
#include "files/export_target.h"
#include "files/utf8.h"
#include "forms/form1_tables.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"
#include "sheet/character_sheet.h"
#include "sheet/modifier_card.h"
#include "ui/caption_label.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace chargen::ui {

namespace {

// Dots per inch of the page as the writer measures it; fine enough that rounding widths never shows.
constexpr int kResolution = 1200;
constexpr double kTwipsPerInch = 1440.0;
// The room between the groups of the second page: the action cards, the modifier cards, the challenge
// cards and the total line. A third of an inch, a little more than the window leaves between two rows.
constexpr int kGroupGapTwips = 480;

qreal fromTwips(int twips) {
    return twips * kResolution / kTwipsPerInch;
}

// A card that shows nothing: a free slot's, or one of blanks and line breaks only.
bool isBlank(const QString& card) {
    return card.trimmed().isEmpty();
}

const ControlSpec& row(const std::vector<ControlSpec>& table, std::string_view name, int index = kNoIndex) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const ControlSpec& row) {
        return row.name == name && row.index == index;
    });
    if (found == table.end()) {
        // The names asked for are the window's own: only a broken table lacks one.
        throw std::logic_error("the window has no control " + std::string(name));
    }
    return *found;
}

// The control's font as the window draws it: its own, or the window's default.
QFont fontOf(const ControlSpec& row) {
    return fontFor(row.font.family.empty() ? form1Window().defaultFont : row.font);
}

QString withoutTrailingSpaces(QString line) {
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return line;
}

// A font and what the layout needs of it, measured on the page.
struct Face {
    QFont font;
    QFontMetricsF metrics;
    qreal lineSpacing = 0;

    Face(const QFont& f, QPaintDevice* device)
        : font(f, device), metrics(f, device), lineSpacing(metrics.lineSpacing()) {}

    qreal advance(const QString& text) const { return metrics.horizontalAdvance(text); }
};

// A line too wide for the room and without a blank to wrap at, broken between two letters.
void appendBrokenBetweenLetters(const QString& line, int room, const Face& face, QStringList& lines) {
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, line);
    QString piece;
    qsizetype from = 0;
    for (qsizetype to = letters.toNextBoundary(); to != -1; to = letters.toNextBoundary()) {
        const QString letter = line.mid(from, to - from);
        if (!piece.isEmpty() && face.advance(withoutTrailingSpaces(piece + letter)) > room) {
            lines << piece;
            piece.clear();
        }
        piece += letter;
        from = to;
    }
    lines << piece;
}

// The lines a text is drawn in at most width wide: wrapped at blanks as the window's labels wrap, and a
// run without a blank that is still too wide broken between two letters, so that nothing runs past the
// edge.
QStringList linesOf(const QString& text, qreal width, const Face& face) {
    const int room = static_cast<int>(std::floor(width));
    const auto advance = [&face](const QString& s) { return face.advance(s); };
    QStringList lines;
    for (const QString& paragraph : paragraphs(text)) {
        // Most lines fit whole; only the others are measured word by word.
        if (face.advance(paragraph) <= room) {
            lines << paragraph;
            continue;
        }
        for (const QString& line : wrapCaption(paragraph, room, advance)) {
            if (face.advance(withoutTrailingSpaces(line)) <= room) {
                lines << line;
            } else {
                appendBrokenBetweenLetters(line, room, face, lines);
            }
        }
    }
    // Blank lines at the end take room and show nothing.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// One box of text on the page: where it stands across the page, its font, its lines as wrapped.
struct Cell {
    qreal left = 0;
    const Face* face = nullptr;
    QStringList lines;
};

// Places of a group of the window's boxes, taken as a grid: the columns are the boxes that share the
// first box's row, the rows lie as far apart as the first two rows of the window.
struct Grid {
    std::vector<qreal> lefts;
    qreal width = 0;
    qreal rowGap = 0;
};

Grid gridOf(const std::vector<ControlSpec>& table, std::string_view name, int count, int originTwips,
            qreal pageWidth) {
    const Twips first = row(table, name, 1).place;
    Grid grid;
    grid.width = fromTwips(first.width);
    for (int index = 1; index <= count; ++index) {
        const Twips place = row(table, name, index).place;
        if (place.top == first.top) {
            grid.lefts.push_back(fromTwips(place.left - originTwips));
        } else if (grid.rowGap == 0) {
            grid.rowGap = fromTwips(place.top - first.top - first.height);
        }
    }
    // A page narrower than the window keeps the columns that fit whole, at least one, and that one no
    // wider than the page.
    while (grid.lefts.size() > 1 && grid.lefts.back() + grid.width > pageWidth) {
        grid.lefts.pop_back();
    }
    grid.width = std::min(grid.width, pageWidth - grid.lefts.front());
    return grid;
}

class SheetPainter {
  public:
    SheetPainter(QPdfWriter& writer, QPainter& painter)
        : writer_(writer), painter_(painter), width_(writer.width()), height_(writer.height()) {}

    qreal pageWidth() const { return width_; }

    void newPage() {
        writer_.newPage();
        y_ = 0;
    }

    // Room below what the page holds so far; none at the top of a page.
    void skip(qreal height) {
        if (y_ > 0) {
            y_ += height;
        }
    }

    // The cells side by side from the current line down, each line under the one before. A row that does
    // not fit below what the page already holds starts the next page; one taller than a whole page runs
    // on over as many pages as it needs, every cell continuing at the top of the next.
    void drawRow(std::vector<Cell> cells) {
        cells.erase(
            std::remove_if(cells.begin(), cells.end(), [](const Cell& c) { return c.lines.isEmpty(); }),
            cells.end());
        if (cells.empty()) {
            return;
        }
        qreal tallest = 0;
        for (const Cell& cell : cells) {
            tallest = std::max(tallest, static_cast<qreal>(cell.lines.size()) * cell.face->lineSpacing);
        }
        if (y_ > 0 && y_ + tallest > height_) {
            newPage();
        }
        std::vector<qsizetype> next(cells.size(), 0);
        for (;;) {
            const qreal top = y_;
            qreal bottom = top;
            bool more = false;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const Cell& cell = cells[i];
                qreal lineTop = top;
                while (next[i] < cell.lines.size()) {
                    // The first line of a page goes in even on paper lower than a line, or none ever would.
                    const bool first = top == 0 && lineTop == top;
                    if (!first && lineTop + cell.face->lineSpacing > height_) {
                        break;
                    }
                    draw(cell, cell.lines.at(next[i]), lineTop);
                    ++next[i];
                    lineTop += cell.face->lineSpacing;
                }
                bottom = std::max(bottom, lineTop);
                more = more || next[i] < cell.lines.size();
            }
            y_ = bottom;
            if (!more) {
                return;
            }
            newPage();
        }
    }

  private:
    void draw(const Cell& cell, const QString& line, qreal top) {
        if (line.trimmed().isEmpty()) {
            return;
        }
        painter_.setFont(cell.face->font);
        painter_.drawText(QPointF(cell.left, top + cell.face->metrics.ascent()), line);
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
};

// The cards of a group in slot order, the empty ones left out, in the rows of the group's grid.
void drawCards(SheetPainter& page, const std::vector<QString>& cards, const Grid& grid, const Face& face) {
    std::vector<Cell> cells;
    bool firstRow = true;
    const auto flush = [&] {
        if (!firstRow) {
            page.skip(grid.rowGap);
        }
        page.drawRow(cells);
        cells.clear();
        firstRow = false;
    };
    for (const QString& card : cards) {
        if (isBlank(card)) {
            continue;
        }
        const qreal left = grid.lefts.at(cells.size());
        cells.push_back({left, &face, linesOf(card, grid.width, face)});
        if (cells.size() == grid.lefts.size()) {
            flush();
        }
    }
    if (!cells.empty()) {
        flush();
    }
}

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

std::string failure(const std::filesystem::path& path, const QString& reason) {
    return exportFailure(path, reason.toStdString());
}

// The largest of the window's card boxes: the least room the paper must leave inside its margins.
QSizeF largestCardBoxTwips(const std::vector<ControlSpec>& table) {
    QSizeF largest;
    for (const ControlSpec& row : table) {
        if (row.name == "actionbox" || row.name == "ModifierBox" || row.name == "ChallengeBox") {
            largest = largest.expandedTo(QSizeF(row.place.width, row.place.height));
        }
    }
    return largest;
}

QPageSize localePaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

void drawSheet(const Character& character, QPdfWriter& writer, QPainter& painter) {
    const std::vector<ControlSpec> table = sharedControls();
    const ControlSpec& sheetLabel = row(table, "cad1");
    const int origin = sheetLabel.place.left;
    SheetPainter page(writer, painter);

    const Face sheetFace(fontOf(sheetLabel), &writer);
    const qreal sheetWidth = std::min(fromTwips(sheetLabel.place.width), page.pageWidth());
    page.drawRow(
        {{0, &sheetFace, linesOf(toQString(buildSheetPage1(character).text), sheetWidth, sheetFace)}});

    page.newPage();
    const CharacterState& state = character.state;

    const Face actionFace(fontOf(row(table, "actionbox", 1)), &writer);
    std::vector<QString> actions;
    for (const ActionCard& card : sheetPage2Cards(character)) {
        actions.push_back(toQString(actionCardText(card)));
    }
    drawCards(page, actions, gridOf(table, "actionbox", kActionSlots, origin, page.pageWidth()), actionFace);

    const auto groupGap = [&] { page.skip(fromTwips(kGroupGapTwips)); };
    const Face modifierFace(fontOf(row(table, "ModifierBox", 1)), &writer);
    std::vector<QString> modifiers;
    for (const ModifierSlot& slot : state.modifiers) {
        modifiers.push_back(toQString(modifierCardText(slot.card)));
    }
    if (std::any_of(modifiers.begin(), modifiers.end(), [](const QString& c) { return !isBlank(c); })) {
        groupGap();
        drawCards(page, modifiers, gridOf(table, "ModifierBox", kModifierSlots, origin, page.pageWidth()),
                  modifierFace);
    }

    const Face challengeFace(fontOf(row(table, "ChallengeBox", 1)), &writer);
    std::vector<QString> challenges;
    for (const ChallengeSlot& slot : state.challenges) {
        challenges.push_back(toQString(challengeCard(slot)));
    }
    if (std::any_of(challenges.begin(), challenges.end(), [](const QString& c) { return !isBlank(c); })) {
        groupGap();
        drawCards(page, challenges, gridOf(table, "ChallengeBox", kChallengeSlots, origin, page.pageWidth()),
                  challengeFace);
    }

    // The total's title and the total beside it, where the window has them; a title wider than its room
    // pushes the total to the right rather than wrapping.
    groupGap();
    const ControlSpec& title = row(table, "lbltotototot");
    const ControlSpec& total = row(table, "lbltotal");
    const Face titleFace(fontOf(title), &writer);
    const Face totalFace(fontOf(total), &writer);
    const QString titleText = toQString(title.initial);
    const qreal titleLeft = fromTwips(title.place.left - origin);
    const qreal titleWidth = titleFace.advance(withoutTrailingSpaces(titleText));
    const qreal totalLeft =
        std::min(std::max(fromTwips(total.place.left - origin),
                          titleLeft + titleWidth + titleFace.advance(QStringLiteral(" "))),
                 page.pageWidth() / 2);
    const qreal totalWidth = std::min(fromTwips(total.place.width), page.pageWidth() - totalLeft);
    page.drawRow({{titleLeft, &titleFace, linesOf(titleText, totalLeft - titleLeft, titleFace)},
                  {totalLeft, &totalFace, linesOf(toQString(totalLine(state)), totalWidth, totalFace)}});
}

}  // namespace

std::optional<std::string> writeSheetPdf(const Character& character, const QString& path,
                                         const SheetPdfOptions& options) {
    return writeSheetPdf(character, toPath(path), options);
}

std::optional<std::string> writeSheetPdf(const Character& character, const std::filesystem::path& path,
                                         const SheetPdfOptions& options) {
    if (auto why = whyNotExportTo(path)) {
        return why;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return failure(path, QStringLiteral("there is no QGuiApplication to find and measure its fonts"));
    }
    const QPageSize paper = options.pageSize.value_or(localePaper());
    const QMarginsF margins(kSheetMarginMillimetres, kSheetMarginMillimetres, kSheetMarginMillimetres,
                            kSheetMarginMillimetres);
    const QPageLayout layout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    const QSizeF room = layout.paintRect(QPageLayout::Inch).size() * kTwipsPerInch;
    const QSizeF card = largestCardBoxTwips(sharedControls());
    if (!paper.isValid() || layout.margins() != margins || room.width() < card.width() ||
        room.height() < card.height()) {
        return failure(path,
                       QStringLiteral("the paper \"%1\" leaves less room inside its margins of %2 mm than "
                                      "a card of the window takes")
                           .arg(paper.name())
                           .arg(kSheetMarginMillimetres));
    }

    // The whole file is made in memory and then written as a save writes a character file, so a full disk
    // or a failing drive is seen and an older sheet at path stays whole.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    if (!writer.setPageLayout(layout)) {
        return failure(path, QStringLiteral("the paper \"%1\" cannot be set").arg(paper.name()));
    }
    const QString name = toQString(character.identity.name);
    writer.setTitle(name.trimmed().isEmpty() ? QStringLiteral("Character") : name);
    const QString version = options.version.value_or(QCoreApplication::applicationVersion());
    writer.setCreator(QStringLiteral("Character Creation Program %1").arg(version).trimmed());

    QPainter painter;
    if (!painter.begin(&writer)) {
        return failure(path, QStringLiteral("the page could not be drawn"));
    }
    drawSheet(character, writer, painter);
    if (!painter.end()) {
        return failure(path, QStringLiteral("the page could not be drawn"));
    }
    const std::string shown = validUtf8(path.string());
    if (auto failed = writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()),
                                          options.calls != nullptr ? *options.calls : systemFileCalls(),
                                          {"export", "exported", shown})) {
        return *failed + ".";
    }
    return std::nullopt;
}

}  // namespace chargen::ui
