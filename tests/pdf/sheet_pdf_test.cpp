// The sheet exported as a PDF and read back with poppler-utils: every text the window shows on the sheet
// pages and cards is in it whole, on pages of the right paper, in embedded fonts, within the margins and
// with no text over other text; the title and creator are set; a place that cannot take the file gets a
// reason and keeps what it held.
//
// How the text is matched: pdftotext -raw gives the text in the order it was drawn, one form feed after
// each page. Each expected text (CAD page 1's sheet, each card, the total line) is taken as its words, its
// runs of blanks and line breaks all alike, so a line wrapped at a blank matches the line as the window
// holds it, and the spaces that set out the sheet (ten before the name, seven before a level) count as
// one. The words must then stand in that order on one page, with one blank or line break between two; or,
// for a text whose row of cards runs on over pages, in pieces on consecutive pages, each piece but the
// last ending a line and each but the first starting one. The sheet text is looked for from page 1, each
// card from the page after the sheet's last on and not before the card drawn before it. The one case that
// breaks a word, a word wider than its whole column, is matched with every blank taken out.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "poppler.h"
#include "sheet/action_card.h"
#include "sheet/challenge_card.h"
#include "sheet/character_sheet.h"
#include "sheet/modifier_card.h"
#include "sheet_characters.h"
#include "tests/build_paths.h"
#include "ui/sheet_pdf.h"

namespace chargen::ui {
namespace {

using namespace chargen::pdftest;

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// The margins in points, less what pdftotext's word boxes reach past the glyphs they measure.
constexpr double kMargin = kSheetMarginMillimetres * kPointsPerMillimetre;
constexpr double kSlack = 1.0;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// What the PDF has to hold, in the order it is drawn.
struct Piece {
    std::string what;
    QString text;
};

std::vector<Piece> sheetPieces(const Character& c) {
    std::vector<Piece> pieces{{"CAD page 1", q(buildSheetPage1(c).text)}};
    const auto cards = sheetPage2Cards(c);
    for (int slot = 1; slot <= kActionSlots; ++slot) {
        if (const QString text = q(actionCardText(cards(slot))); !text.isEmpty()) {
            pieces.push_back({"action card " + std::to_string(slot), text});
        }
    }
    for (int slot = 1; slot <= kModifierSlots; ++slot) {
        if (const QString text = q(modifierCardText(c.state.modifiers(slot).card)); !text.isEmpty()) {
            pieces.push_back({"modifier card " + std::to_string(slot), text});
        }
    }
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        if (const QString text = q(challengeCard(c.state.challenges(slot))); !text.isEmpty()) {
            pieces.push_back({"challenge card " + std::to_string(slot), text});
        }
    }
    pieces.push_back({"total line", QStringLiteral("Total Cost of character = ") + q(totalLine(c.state))});
    return pieces;
}

// Each page's text as pdftotext draws its lines, each line's blanks made single spaces, without the
// blank lines.
QStringList pageTexts(const QString& pdf) {
    QStringList pages = rawText(pdf).split(QLatin1Char('\f'));
    // A form feed ends every page, the last included.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    for (QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (const QString words = line.simplified(); !words.isEmpty()) {
                lines << words;
            }
        }
        page = lines.join(QLatin1Char('\n'));
    }
    return pages;
}

struct Found {
    int firstPage = 0;
    int lastPage = 0;
};

// Where a run of words may stand on a page: from the start of a line or after a blank, up to the end of a
// line or a blank, with a line break anywhere a blank is. A piece of a text that runs on over a page
// break ends a line at the foot of its page, and the next starts a line at the top of the next one.
bool pageHolds(const QString& page, const QStringList& words, bool endsLine, bool startsLine) {
    QStringList escaped;
    for (const QString& word : words) {
        escaped << QRegularExpression::escape(word);
    }
    const QString pattern = (startsLine ? QStringLiteral("(?:^|\\n)") : QStringLiteral("(?:^|[ \\n])")) +
                            escaped.join(QStringLiteral("[ \\n]")) +
                            (endsLine ? QStringLiteral("(?:\\n|$)") : QStringLiteral("(?:[ \\n]|$)"));
    return QRegularExpression(pattern).match(page).hasMatch();
}

// The pages a text is found on, from the page given on, word for word: whole on one page (the first that
// holds it), else in pieces on consecutive pages, each as long as it can be.
std::optional<Found> findOnPages(const QStringList& pages, const QString& text, int from) {
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int page = from; page <= pages.size(); ++page) {
        if (pageHolds(pages.at(page - 1), words, false, false)) {
            return Found{page, page};
        }
    }
    for (int first = from; first <= pages.size(); ++first) {
        qsizetype at = 0;
        for (int page = first; page <= pages.size(); ++page) {
            const QString& here = pages.at(page - 1);
            const QStringList rest = words.mid(at);
            if (page > first && pageHolds(here, rest, false, true)) {
                return Found{first, page};
            }
            qsizetype count = rest.size() - 1;
            while (count > 0 && !pageHolds(here, rest.mid(0, count), true, page > first)) {
                --count;
            }
            if (count == 0) {
                break;
            }
            at += count;
        }
    }
    return std::nullopt;
}

QString withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

// A page size as pdfinfo writes it: "595 x 842 pts (A4)".
QSizeF pointsOf(const QString& pageSize) {
    const auto match = QRegularExpression(QStringLiteral(R"(^([\d.]+) x ([\d.]+) pts)")).match(pageSize);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// Every word within the margins of its page, and no two words of a page over each other.
void expectWordsApartAndInside(const WordLayout& layout) {
    ASSERT_FALSE(layout.pages.empty());
    ASSERT_FALSE(layout.words.empty());
    for (const Word& word : layout.words) {
        const QSizeF page = layout.pages.at(word.page - 1);
        const QRectF area(kMargin - kSlack, kMargin - kSlack, page.width() - 2 * (kMargin - kSlack),
                          page.height() - 2 * (kMargin - kSlack));
        EXPECT_TRUE(area.contains(word.box))
            << "\"" << word.text.toStdString() << "\" on page " << word.page << " at (" << word.box.left()
            << ", " << word.box.top() << ")-(" << word.box.right() << ", " << word.box.bottom()
            << ") leaves the printable area of a " << page.width() << " x " << page.height() << " pt page";
    }
    for (std::size_t i = 0; i < layout.words.size(); ++i) {
        for (std::size_t j = i + 1; j < layout.words.size(); ++j) {
            const Word& a = layout.words[i];
            const Word& b = layout.words[j];
            if (a.page != b.page) {
                continue;
            }
            const QRectF both = a.box.intersected(b.box);
            EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                << "\"" << a.text.toStdString() << "\" and \"" << b.text.toStdString()
                << "\" overlap on page " << a.page;
        }
    }
}

// The topmost word of the text on the page.
std::optional<Word> topmost(const WordLayout& layout, int page, const QString& text) {
    std::optional<Word> top;
    for (const Word& word : layout.words) {
        if (word.page == page && word.text == text && (!top || word.box.top() < top->box.top())) {
            top = word;
        }
    }
    return top;
}

class SheetPdf : public testing::Test {
  protected:
    void SetUp() override {
        if (const QString tool = missingPopplerTool(); !tool.isEmpty()) {
            GTEST_SKIP() << tool.toStdString()
                         << " is not installed, so the PDF cannot be read back (poppler-utils has it; "
                            "scripts/install-deps.sh installs it)";
        }
        ASSERT_TRUE(dir_.isValid());
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    QString exported(const Character& c, const SheetPdfOptions& options,
                     const QString& name = QStringLiteral("sheet.pdf")) {
        QString out = path(name);
        const auto failed = writeSheetPdf(c, out, options);
        EXPECT_FALSE(failed) << *failed;
        return out;
    }

    // Everything of the character, each piece whole, the sheet text from page 1 and the cards from the
    // page after it, in the order drawn; as many pages as the text needs and none blank; the paper asked
    // for; every font embedded; every word inside the margins and clear of the others. Returns the pages
    // each piece was found on.
    std::vector<Found> expectWholeSheet(const QString& pdf, const Character& c, QSizeF paper) {
        const QStringList pages = pageTexts(pdf);
        std::vector<Found> found;
        int sheetLastPage = 0;
        int lastPage = 0;
        for (const Piece& piece : sheetPieces(c)) {
            // The sheet text from page 1; each card after it on a page after the sheet's last, from where
            // the card before it starts.
            const int from = found.empty() ? 1 : std::max(found.back().firstPage, sheetLastPage + 1);
            const auto at = findOnPages(pages, piece.text, from);
            EXPECT_TRUE(at) << piece.what << " is not in the PDF whole from page " << from << " on:\n"
                            << piece.text.toStdString() << "\n--- the PDF's text:\n"
                            << pages.join(QStringLiteral("\n<page>\n")).toStdString();
            if (!at) {
                found.push_back({from, from});
                continue;
            }
            if (found.empty()) {
                EXPECT_EQ(at->firstPage, 1) << "the sheet text starts on page " << at->firstPage;
                sheetLastPage = at->lastPage;
            }
            lastPage = std::max(lastPage, at->lastPage);
            found.push_back(*at);
        }

        const auto info = pdfInfo(pdf);
        EXPECT_EQ(info.at(QStringLiteral("Pages")).toInt(), lastPage)
            << "the pages after the last text are blank, or the text lies about its pages";
        EXPECT_EQ(pages.size(), lastPage);
        const QSizeF size = pointsOf(info.at(QStringLiteral("Page size")));
        EXPECT_NEAR(size.width(), paper.width(), 1.0) << info.at(QStringLiteral("Page size")).toStdString();
        EXPECT_NEAR(size.height(), paper.height(), 1.0) << info.at(QStringLiteral("Page size")).toStdString();

        for (int page = 1; page <= lastPage; ++page) {
            // Two short lines at 40 dpi already ink a few hundred pixels.
            EXPECT_GT(inkedPixels(pdf, page, 40), 100) << "page " << page << " is blank";
        }

        const auto fonts = pdfFonts(pdf);
        EXPECT_FALSE(fonts.empty()) << "no fonts: the text is not text";
        for (const FontRow& font : fonts) {
            EXPECT_TRUE(font.embedded) << font.name.toStdString() << " is not embedded";
        }
        EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const FontRow& f) {
            return f.name.contains(u"LiberationSans");
        })) << "the window's font for \"MS Sans Serif\" is Liberation Sans";

        expectWordsApartAndInside(wordBoxes(pdf));
        return found;
    }

    QTemporaryDir dir_;
};

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
    QSizeF points;
};

void PrintTo(const Paper& param, std::ostream* os) {
    *os << param.name;
}

class SheetPdfOnPaper : public SheetPdf, public testing::WithParamInterface<Paper> {};

// Every slot full with the longest cards there are: the whole sheet, and the title, creator and fonts.
TEST_P(SheetPdfOnPaper, HoldsEveryTextOfAFullCharacter) {
    const Character c = richCharacter();
    const QString pdf =
        exported(c, {.pageSize = QPageSize(GetParam().id), .version = QStringLiteral("7.3.1")});
    expectWholeSheet(pdf, c, GetParam().points);

    const auto info = pdfInfo(pdf);
    EXPECT_EQ(info.at(QStringLiteral("Title")), QStringLiteral("Ночная Сова · Αθηνά Νυχτερίδα · ღამის ბუ"));
    EXPECT_EQ(info.at(QStringLiteral("Creator")), QStringLiteral("Character Creation Program 7.3.1"));
}

INSTANTIATE_TEST_SUITE_P(Papers, SheetPdfOnPaper,
                         testing::Values(Paper{"A4", QPageSize::A4, {595, 842}},
                                         Paper{"Letter", QPageSize::Letter, {612, 792}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SmallPaper {
    const char* name;
    QSizeF millimetres;
};

void PrintTo(const SmallPaper& param, std::ostream* os) {
    *os << param.name;
}

class SheetPdfOnSmallPaper : public SheetPdf, public testing::WithParamInterface<SmallPaper> {};

// On paper lower than a card, the card runs on at the top of the next page; on paper narrower than the
// window's grid, the columns that do not fit are left out and the cards follow one under the other.
TEST_P(SheetPdfOnSmallPaper, RunsOnOverPagesRatherThanCutting) {
    const Character c = richCharacter();
    const QSizeF mm = GetParam().millimetres;
    const QString pdf = exported(c, {.pageSize = QPageSize(mm, QPageSize::Millimeter)});
    const auto found = expectWholeSheet(pdf, c, mm * kPointsPerMillimetre);
    ASSERT_GT(found.size(), 1u);
    EXPECT_GT(found.front().lastPage, found.front().firstPage) << "the sheet text should run on over pages";
    // Telepathy with every option is taller than these pages.
    EXPECT_GT(found.at(1).lastPage, found.at(1).firstPage) << "action card 1 should run on over pages";
}

INSTANTIATE_TEST_SUITE_P(Papers, SheetPdfOnSmallPaper,
                         testing::Values(SmallPaper{"NarrowAndLow", {100, 95}},
                                         SmallPaper{"WideAndLow", {240, 90}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct Named {
    const char* what;
    std::string name;
    const char* title;
};

void PrintTo(const Named& param, std::ostream* os) {
    *os << param.what;
}

class SheetPdfTitle : public SheetPdf, public testing::WithParamInterface<Named> {};

// The title is the hero's name, or "Character" for a hero with none; a hero such as the window's own
// picture shows takes two pages, the sheet and the cards.
TEST_P(SheetPdfTitle, IsTheHerosNameOrCharacter) {
    const Character c = smallCharacter(GetParam().name);
    const QString pdf = exported(c, {.pageSize = QPageSize(QPageSize::A4)});
    const auto info = pdfInfo(pdf);
    EXPECT_EQ(info.at(QStringLiteral("Title")), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(info.at(QStringLiteral("Pages")), QStringLiteral("2"));
    expectWholeSheet(pdf, c, {595, 842});
}

INSTANTIATE_TEST_SUITE_P(Names, SheetPdfTitle,
                         testing::Values(Named{"Latin", "Granite", "Granite"},
                                         Named{"Greek", "Αθηνά Νυχτερίδα", "Αθηνά Νυχτερίδα"},
                                         Named{"Empty", "", "Character"},
                                         Named{"Spaces", "     ", "Character"},
                                         Named{"Blanks", " \t  ", "Character"}),
                         [](const auto& row) { return std::string(row.param.what); });

// A character with nothing bought: the sheet with its prompts and titles, and a page with the total.
TEST_F(SheetPdf, AnEmptyCharacterTakesTwoPages) {
    const Character c;
    const QString pdf = exported(c, {.pageSize = QPageSize(QPageSize::Letter)});
    EXPECT_EQ(pdfInfo(pdf).at(QStringLiteral("Pages")), QStringLiteral("2"));
    expectWholeSheet(pdf, c, {612, 792});
}

// The action cards stand in the window's grid, three to a row in slot order, the first of a row under
// the first of the row above; the modifier cards likewise.
TEST_F(SheetPdf, CardsStandInTheWindowsGrid) {
    const Character c = richCharacter();
    const QString pdf = exported(c, {.pageSize = QPageSize(QPageSize::A4)});
    const auto found = expectWholeSheet(pdf, c, {595, 842});
    const int cards = found.at(1).firstPage;
    const WordLayout layout = wordBoxes(pdf);
    // The first word of cards 1, 3, 5, 7, 8 and 9, and of modifier cards 1, 2, 4 and 7.
    const auto at = [&](const char* word) {
        const auto w = topmost(layout, cards, QString::fromUtf8(word));
        EXPECT_TRUE(w) << word << " is not on page " << cards;
        return w ? w->box : QRectF();
    };
    const QRectF a1 = at("Telepathy"), a3 = at("Teleportation"), a5 = at("Drain"), a7 = at("Genetic"),
                 a8 = at("Hunting/Tracking"), a9 = at("Blasting");
    EXPECT_DOUBLE_EQ(a1.top(), a3.top());
    EXPECT_LT(a1.right(), a3.left());
    EXPECT_GT(a5.top(), a1.bottom());
    EXPECT_GT(a5.left(), a1.right());
    EXPECT_LT(a5.right(), a3.left());
    EXPECT_GT(a7.top(), a5.bottom());
    EXPECT_DOUBLE_EQ(a7.top(), a8.top());
    EXPECT_DOUBLE_EQ(a7.top(), a9.top());
    EXPECT_DOUBLE_EQ(a7.left(), a1.left());
    EXPECT_DOUBLE_EQ(a8.left(), a5.left());
    EXPECT_DOUBLE_EQ(a9.left(), a3.left());
    const QRectF m1 = at("Vision,"), m2 = at("Invulnerability");
    EXPECT_GT(m1.top(), a9.bottom()) << "the modifier cards follow the action cards";
    EXPECT_DOUBLE_EQ(m1.top(), m2.top());
    EXPECT_LT(m1.right(), m2.left());
}

// A free slot leaves no gap: the next card bought takes its place in the grid.
TEST_F(SheetPdf, EmptySlotsTakeNoRoom) {
    Character c = smallCharacter("Granite");
    c.state.actions = {};
    c.state.actions(2) = {.name = "Computers", .level = 3, .cost = 9};
    c.state.actions(7) = {.name = "Flight", .level = 6, .cost = 18};
    c.state.modifiers = {};
    c.state.modifiers(3) = {.name = "Claws", .cost = 3, .card = {.head = "Claws\r\n1 white sones\r\n"}};
    c.state.modifiers(8) = {.name = "Wealth", .cost = 6, .card = {.head = "Wealth\r\n2 white sones\r\n"}};
    const QString pdf = exported(c, {.pageSize = QPageSize(QPageSize::A4)});
    expectWholeSheet(pdf, c, {595, 842});
    const WordLayout layout = wordBoxes(pdf);
    const auto computers = topmost(layout, 2, QStringLiteral("Computers"));
    const auto flight = topmost(layout, 2, QStringLiteral("Flight"));
    const auto claws = topmost(layout, 2, QStringLiteral("Claws"));
    const auto wealth = topmost(layout, 2, QStringLiteral("Wealth"));
    ASSERT_TRUE(computers && flight && claws && wealth);
    EXPECT_DOUBLE_EQ(computers->box.top(), flight->box.top()) << "slot 7 should stand beside slot 2";
    EXPECT_LT(computers->box.right(), flight->box.left());
    EXPECT_DOUBLE_EQ(claws->box.top(), wealth->box.top()) << "slot 8 should stand beside slot 3";
    EXPECT_LT(claws->box.right(), wealth->box.left());
}

// A word wider than its whole column is broken between two letters rather than run past the column or
// the page, and every letter of it is there.
TEST_F(SheetPdf, AWordWiderThanItsColumnBreaksBetweenLetters) {
    // Wider than the page, let alone a column.
    Character c = smallCharacter("Nightjar" + std::string(100, 'W'));
    c.nameBox = "Electromagnetohydrodynamicsupercalifragilisticexpialidociousthunderstorms";
    c.state.actions(4) = {.name = "Mastery of Element", .level = 5, .cost = 25};
    const QString pdf = exported(c, {.pageSize = QPageSize(QPageSize::A4)});
    const QString raw = rawText(pdf);
    for (const std::string& word : {c.identity.name, c.nameBox}) {
        EXPECT_FALSE(raw.contains(q(word))) << word << " stands on one line, wider than it may";
    }
    const QString text = withoutBlanks(raw);
    for (const Piece& piece : sheetPieces(c)) {
        EXPECT_TRUE(text.contains(withoutBlanks(piece.text))) << piece.what << " is not whole";
    }
    expectWordsApartAndInside(wordBoxes(pdf));
}

// Paper that leaves less room inside the margins than one card of the window is refused, not filled
// with a letter or two a page.
TEST_F(SheetPdf, PaperTooSmallForACardGivesTheReason) {
    for (const QSizeF mm : {QSizeF(25, 25), QSizeF(60, 60), QSizeF(50, 297), QSizeF(210, 50)}) {
        const QPageSize paper(mm, QPageSize::Millimeter);
        const QString out = path(QStringLiteral("sheet.pdf"));
        const auto failed = writeSheetPdf(smallCharacter("Granite"), out, {.pageSize = paper});
        ASSERT_TRUE(failed) << mm.width() << " x " << mm.height() << " mm";
        EXPECT_EQ(q(*failed),
                  QStringLiteral("Could not export \"%1\": the paper \"%2\" leaves less room inside "
                                 "its margins of 15 mm than a card of the window takes.")
                      .arg(out, paper.name()));
        EXPECT_FALSE(QFile::exists(out));
    }
}

// Writing over a file there before: the new sheet replaces it, and nothing else is left in the folder.
// An older PDF, or an empty file, which holds nothing to keep, is replaced.
TEST_F(SheetPdf, ReplacesAPdfOrAnEmptyFileThatWasThere) {
    const QString out = path(QStringLiteral("sheet.pdf"));
    for (const QByteArray& old : {QByteArray("%PDF-1.4 an older sheet"), QByteArray()}) {
        {
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        exported(smallCharacter("Granite"), {.pageSize = QPageSize(QPageSize::A4)});
        EXPECT_EQ(pdfInfo(out).at(QStringLiteral("Pages")), QStringLiteral("2")) << old.toStdString();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("sheet.pdf")});
    }
}

struct BadPath {
    const char* what;
    const char* relative;  // under the test's folder
    const char* reason;    // %1: the path, %2: the test's folder
};

void PrintTo(const BadPath& param, std::ostream* os) {
    *os << param.what;
}

class SheetPdfBadPath : public SheetPdf, public testing::WithParamInterface<BadPath> {};

// A path that cannot take a file: the reason names the file, and nothing is left behind.
TEST_P(SheetPdfBadPath, GivesTheReasonAndLeavesNoFile) {
    {
        QFile notes(path(QStringLiteral("notes.txt")));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a folder");
    }
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("cards")));
    const auto listing = [&] {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) +
               QDir(path(QStringLiteral("cards")))
                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = listing();
    const QString relative = QString::fromUtf8(GetParam().relative);
    const QString target = relative.isEmpty() ? QString() : path(relative);

    const auto failed = writeSheetPdf(richCharacter(), target, {.pageSize = QPageSize(QPageSize::A4)});
    ASSERT_TRUE(failed);
    EXPECT_EQ(q(*failed), QString::fromUtf8(GetParam().reason)
                              .replace(QStringLiteral("%1"), target)
                              .replace(QStringLiteral("%2"), dir_.path()));
    EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SheetPdfBadPath,
    testing::Values(BadPath{"MissingFolder", "gone/sheet.pdf",
                            "Could not export \"%1\": the folder \"%2/gone\" does not exist."},
                    BadPath{"FolderAsPath", "cards", "Could not export \"%1\": it is a folder."},
                    BadPath{"FileAsFolder", "notes.txt/sheet.pdf",
                            "Could not export \"%1\": \"%2/notes.txt\" is not a folder."},
                    BadPath{"NoName", "", "Could not export \"%1\": no file name was given."}),
    [](const auto& row) { return std::string(row.param.what); });

// export-sheet, the same export in a process of its own: with its own environment, and where this test
// runs as root, as the user nobody, since root writes into read-only folders.
ToolRun exportInOwnProcess(const QStringList& arguments, const std::map<QString, QString>& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MEASUREMENT", "LC_PAPER", "LANG", "LANGUAGE"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const auto& [name, value] : environment) {
        env.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    // The tool becomes nobody itself once started, so that it starts wherever the build lies.
    process.start(QString::fromUtf8(test::paths::kExportSheet),
                  QStringList{QStringLiteral("--as-nobody")} + arguments);
    ToolRun run;
    run.started = process.waitForStarted(10000);
    if (!run.started) {
        run.err = QStringLiteral("export-sheet did not start: ") + process.errorString();
        return run;
    }
    if (run.started && process.waitForFinished(60000)) {
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    } else {
        process.kill();
        process.waitForFinished();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class SheetPdfOwnProcess : public SheetPdf {
  protected:
    void SetUp() override {
        SheetPdf::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Open to the user the tool may run as.
        ASSERT_TRUE(QFile::setPermissions(
            dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                             QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    }
};

struct LocalePaper {
    const char* what;
    std::map<QString, QString> environment;
    QSizeF points;
};

void PrintTo(const LocalePaper& param, std::ostream* os) {
    *os << param.what;
}

class SheetPdfLocale : public SheetPdfOwnProcess, public testing::WithParamInterface<LocalePaper> {};

// Without a paper asked for, the locale's: Letter for US measures, A4 for metric and British ones; the
// measurement category is the one that counts.
TEST_P(SheetPdfLocale, PaperIsTheLocalesDefault) {
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::WriteOther));
    const QString out = path(QStringLiteral("sheet.pdf"));
    const ToolRun run = exportInOwnProcess({out}, GetParam().environment);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QSizeF size = pointsOf(pdfInfo(out).at(QStringLiteral("Page size")));
    EXPECT_NEAR(size.width(), GetParam().points.width(), 1.0);
    EXPECT_NEAR(size.height(), GetParam().points.height(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SheetPdfLocale,
    testing::Values(LocalePaper{"UnitedStates", {{"LC_ALL", "en_US.UTF-8"}}, {612, 792}},
                    LocalePaper{"Germany", {{"LC_ALL", "de_DE.UTF-8"}}, {595, 842}},
                    LocalePaper{"Britain", {{"LC_ALL", "en_GB.UTF-8"}}, {595, 842}},
                    LocalePaper{"Canada", {{"LANG", "en_CA.UTF-8"}}, {595, 842}},
                    LocalePaper{"UsLanguageMetricMeasures",
                                {{"LANG", "en_US.UTF-8"}, {"LC_MEASUREMENT", "de_DE.UTF-8"}},
                                {595, 842}},
                    LocalePaper{"GermanLanguageUsMeasures",
                                {{"LANG", "de_DE.UTF-8"}, {"LC_MEASUREMENT", "en_US.UTF-8"}},
                                {612, 792}}),
    [](const auto& row) { return std::string(row.param.what); });

// Folders and files the exporting user may not write: the reason, and what was there left as it was.
TEST_F(SheetPdfOwnProcess, UnwritablePlacesKeepWhatTheyHeld) {
    const QDir top(dir_.path());
    ASSERT_TRUE(top.mkdir(QStringLiteral("locked")) && top.mkdir(QStringLiteral("open")));
    const QString oldSheet = path(QStringLiteral("locked/old.pdf"));
    const QString lockedSheet = path(QStringLiteral("open/kept.pdf"));
    const QByteArray old = "%PDF-1.4 the sheet that was there before";
    for (const QString& file : {oldSheet, lockedSheet}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ReadOther | QFile::WriteOther;
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const auto read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The old sheet may be written, its folder may not; the open folder may be, the kept sheet not.
    ASSERT_TRUE(QFile::setPermissions(oldSheet, all));
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("locked")), read | enter));
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("open")), all | enter));
    ASSERT_TRUE(QFile::setPermissions(lockedSheet, read));

    const struct {
        QString target;
        QString reason;
    } cases[] = {
        {path(QStringLiteral("locked/new.pdf")),
         QStringLiteral("Could not export \"%1\": the folder \"%2\" cannot be written to.")
             .arg(path(QStringLiteral("locked/new.pdf")), path(QStringLiteral("locked")))},
        {oldSheet, QStringLiteral("Could not export \"%1\": the folder \"%2\" cannot be written to.")
                       .arg(oldSheet, path(QStringLiteral("locked")))},
        {lockedSheet,
         QStringLiteral("Could not export \"%1\": %2.").arg(lockedSheet, q(std::strerror(EACCES)))},
    };
    for (const auto& c : cases) {
        const ToolRun run = exportInOwnProcess({c.target}, {});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_EQ(run.out, c.reason);
    }
    for (const QString& file : {oldSheet, lockedSheet}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old) << file.toStdString();
    }
    EXPECT_EQ(QDir(path(QStringLiteral("locked")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("old.pdf")});
    EXPECT_EQ(
        QDir(path(QStringLiteral("open"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("kept.pdf")});
    // So that the folder can be cleared away.
    QFile::setPermissions(path(QStringLiteral("locked")), all | enter);
}

// A process with only a QCoreApplication cannot find fonts: the export says so instead of crashing.
TEST_F(SheetPdfOwnProcess, WithoutAGuiApplicationSaysSo) {
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::WriteOther));
    const QString out = path(QStringLiteral("sheet.pdf"));
    const ToolRun run = exportInOwnProcess({QStringLiteral("--no-gui"), out}, {});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(
        run.out,
        QStringLiteral("Could not export \"%1\": there is no QGuiApplication to find and measure its fonts.")
            .arg(out));
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace chargen::ui
