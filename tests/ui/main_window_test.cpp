// The main window: its size, its fonts, its menu shortcuts, and the cards that hold more than they show.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "ui/caption_label.h"
#include "ui/card_label.h"
#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() : form(platform), window(form.model()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* placed(Ref ref) { return window.view().placed(form.model().id(ref)); }
    CardLabel* showSheet(int lines);

    FakePlatform platform;
    Form1 form;
    MainWindow window;
};

TEST_F(MainWindowTest, OpensWithTheWholeTotalLineInItsClientArea) {
    EXPECT_EQ(window.windowTitle(), "Character Creation Program");
    const QWidget* client = window.centralWidget();
    for (const char* name : {"lbltotototot", "lbltotal"}) {
        const QWidget* label = placed(name);
        const QRect inClient(label->mapTo(client, QPoint(0, 0)), label->size());
        EXPECT_TRUE(client->rect().contains(inClient))
            << name << " ends at " << inClient.bottom() << ", the client area at " << client->rect().bottom();
    }
}

TEST_F(MainWindowTest, OpensWithoutScrollBarsWhereTheScreenHasRoomForIt) {
    const auto* client = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(window.screen()->availableGeometry().size().expandedTo(window.frameGeometry().size()) ==
                window.screen()->availableGeometry().size())
        << "the test screen is too small for the window";
    EXPECT_FALSE(client->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(client->verticalScrollBar()->isVisible());
    EXPECT_EQ(client->viewport()->size(), window.view().size());
}

TEST_F(MainWindowTest, ControlsKeepTheirPlacesWhenTheWindowIsResized) {
    const QRect before = placed("lbltotal")->geometry();
    window.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(placed("lbltotal")->geometry(), before);
    window.resize(1200, 900);
    QApplication::processEvents();
    EXPECT_EQ(placed("lbltotal")->geometry(), before);
}

TEST(Fonts, TheTablesWindowsFontsResolveToLiberationSans) {
    for (const char* family : {"MS Sans Serif", "Arial"}) {
        EXPECT_EQ(QFontInfo(chargen::ui::fontFor(chargen::FontSpec{family, 8, false})).family(),
                  "Liberation Sans")
            << family;
    }
}

// Asked for under its Windows name, a font is first looked for under that name and then among the
// desktop's fallbacks before the stand-in is found, which costs a start-up more than loading the font.
TEST(Fonts, AControlsFontAsksForTheFreeFontByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"}, {"DejaVu Serif", "DejaVu Serif"}};
    for (const auto& [named, asked] : cases) {
        const QFont& font = chargen::ui::fontFor(chargen::FontSpec{named, 8, false});
        EXPECT_EQ(font.families(), QStringList{QString::fromLatin1(asked)}) << named;
    }
}

TEST_F(MainWindowTest, ControlsTakeTheWindowsDefaultFontOrTheirOwn) {
    const QFont plain = window.view().face(form.model().id("lbltotal"))->font();
    EXPECT_EQ(QFontInfo(plain).family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 8);
    EXPECT_FALSE(plain.bold());
    const QFont own = window.view().face(form.model().id("Label1"))->font();
    EXPECT_DOUBLE_EQ(own.pointSizeF(), 9.75);
}

TEST_F(MainWindowTest, MenuCommandsCarryTheirShortcutsForTheWholeWindow) {
    const std::pair<const char*, const char*> shortcuts[] = {
        {"New", "F2"}, {"Print", "Ctrl+P"}, {"Quit", "Ctrl+Q"}};
    for (const auto& [command, keys] : shortcuts) {
        const QAction* action = window.commandAction(command);
        ASSERT_NE(action, nullptr) << command;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(keys))) << command;
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << command;
    }
    EXPECT_EQ(window.commandAction("Actions")->shortcut(), QKeySequence());
}

TEST_F(MainWindowTest, AShortcutWorksWhileATextBoxHasTheFocus) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    form.model().userChoose("info");
    QWidget* name = window.view().face(form.model().id("txtname"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(platform.prints, 1);
    EXPECT_EQ(platform.mainClosed, 1);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(name)->text().isEmpty());
}

struct CardCase {
    const char* card;
    int lines;
    bool scrolls;
};

std::string numberedLines(int count) {
    std::string caption;
    for (int line = 1; line <= count; ++line) {
        caption += (line > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(line);
    }
    return caption;
}

TEST_F(MainWindowTest, ACardThatHoldsMoreThanItsBoxScrollsAndReadsBackWhole) {
    // A card box is 137 pixels high: eleven lines of the 8 point font fit.
    const CardCase cases[] = {
        {"actionbox(1)", 3, false},    {"actionbox(1)", 30, true},
        {"ModifierBox(7)", 10, false}, {"ModifierBox(7)", 14, true},
        {"ChallengeBox(2)", 3, false}, {"ChallengeBox(2)", 6, true},
        {"cad1", 40, false},           {"cad1", 80, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.lines) + " lines");
        const auto ref = *parseRef(c.card);
        const Ref card{ref.name, ref.index};
        const std::string caption = numberedLines(c.lines);
        form.model().show(card);
        form.model().setCaption(card, caption);
        QApplication::processEvents();

        auto* label = qobject_cast<CardLabel*>(placed(card));
        ASSERT_NE(label, nullptr);
        const QScrollBar* bar = label->verticalScrollBar();
        EXPECT_EQ(bar != nullptr && bar->isVisible(), c.scrolls);
        if (c.scrolls) {
            ASSERT_NE(bar, nullptr);
            // Scrolled to its end, the card's last line is inside the box, and the bar stands beside the
            // lines rather than over them.
            EXPECT_GE(bar->maximum() + label->shownHeight(), label->linesHeight());
            EXPECT_LT(bar->maximum() + label->shownHeight() - QFontMetrics(label->font()).lineSpacing(),
                      label->linesHeight());
            EXPECT_EQ(bar->geometry().right(), label->width() - 1);
            EXPECT_LE(bar->geometry().bottom(), label->shownHeight());
        }
        EXPECT_EQ(label->text().toStdString(), caption);
        form.model().hide(card);
    }
}

// A card that scrolls wraps its lines in the room beside its scroll bar, not under it.
TEST_F(MainWindowTest, ACardThatScrollsWrapsBesideItsScrollBar) {
    std::string caption;
    for (int word = 0; word < 120; ++word) {
        caption += "Wide word ";
    }
    const Ref slot{"actionbox", 1};
    form.model().show(slot);
    form.model().setCaption(slot, caption);
    QApplication::processEvents();
    auto* card = qobject_cast<CardLabel*>(placed(slot));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->verticalScrollBar(), nullptr);
    ASSERT_TRUE(card->verticalScrollBar()->isVisible());
    const int room = card->width() - card->verticalScrollBar()->width();
    const QFontMetricsF metrics(card->font());
    qreal widest = 0;
    for (const QString& line : card->lines()) {
        widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
    }
    EXPECT_LE(widest, room);
    // At the card's whole width a line would hold more: the bar did take its room.
    EXPECT_GT(widest + metrics.horizontalAdvance(QStringLiteral("Wide word")), room);
    EXPECT_LT(card->lines().size(),
              static_cast<qsizetype>(caption.size() / std::string("Wide word ").size()));
}

// CAD page 1's sheet, shown with the given number of lines.
CardLabel* MainWindowTest::showSheet(int lines) {
    form.model().show("cad1");
    form.model().setCaption("cad1", numberedLines(lines));
    QApplication::processEvents();
    return qobject_cast<CardLabel*>(placed("cad1"));
}

// Turns the wheel one notch down over the widget; whether the widget took it.
bool wheelDown(QWidget& widget) {
    const QPoint inside(10, 10);
    QWheelEvent wheel(inside, widget.mapToGlobal(inside), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    return wheel.isAccepted();
}

// The sheet stops above the total line that stands over its lower part: its lines and its scroll bar end
// where the line begins.
TEST_F(MainWindowTest, TheSheetScrollsAboveTheTotalLine) {
    CardLabel* sheet = showSheet(80);
    ASSERT_NE(sheet, nullptr);
    const int lineTop = sheet->mapFromGlobal(placed("lbltotototot")->mapToGlobal(QPoint(0, 0))).y();
    ASSERT_LT(lineTop, sheet->height());
    EXPECT_EQ(sheet->shownHeight(), lineTop);
    ASSERT_NE(sheet->verticalScrollBar(), nullptr);
    EXPECT_EQ(sheet->verticalScrollBar()->geometry().bottom(), lineTop - 1);
}

// The keys and the wheel scroll a card with the focus as they would a scroll area; on a card with nothing
// to scroll the wheel goes on to the window.
TEST_F(MainWindowTest, KeysAndTheWheelScrollACard) {
    CardLabel* sheet = showSheet(200);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->verticalScrollBar(), nullptr);
    const QScrollBar& bar = *sheet->verticalScrollBar();
    EXPECT_EQ(sheet->focusPolicy(), Qt::StrongFocus);

    struct KeyCase {
        Qt::Key key;
        int from;
        int to;
    };
    const int page = sheet->shownHeight();
    for (const KeyCase& k :
         {KeyCase{Qt::Key_Down, 0, 20}, KeyCase{Qt::Key_Up, 40, 20}, KeyCase{Qt::Key_PageDown, 0, page},
          KeyCase{Qt::Key_PageUp, page + 5, 5}, KeyCase{Qt::Key_Up, 0, 0}, KeyCase{Qt::Key_Left, 30, 30}}) {
        sheet->verticalScrollBar()->setValue(k.from);
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        QApplication::sendEvent(sheet, &press);
        EXPECT_TRUE(press.isAccepted()) << k.key;
        EXPECT_EQ(bar.value(), k.to) << k.key << " from " << k.from;
    }

    sheet->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(wheelDown(*sheet));
    EXPECT_GT(bar.value(), 0);

    form.model().setCaption("cad1", "one line");
    QApplication::processEvents();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_FALSE(wheelDown(*sheet));

    form.model().setCaption("cad1", "");
    EXPECT_EQ(sheet->focusPolicy(), Qt::NoFocus);
}

// Typing into a box with the keyboard is one step however many keys it takes: Ctrl+Z takes the whole text
// back, and the Edit menu names the step and greys what there is none of.
TEST_F(MainWindowTest, UndoTakesBackTypingAsOneStepThroughTheWidgets) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAction* undo = window.commandAction("Undo");
    QAction* redo = window.commandAction("Redo");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));

    window.commandAction("info")->trigger();
    auto* name = qobject_cast<QLineEdit*>(window.view().face(form.model().id("txtname")));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "Nightjar");
    ASSERT_EQ(form.model().text("txtname"), "Nightjar");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text().remove(QLatin1Char('&')), "Undo Typing");

    // Pressed where the user is: in the box, which would undo by itself if it were let.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(form.model().text("txtname"), "");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text().remove(QLatin1Char('&')), "Redo Typing");

    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Nightjar");
    EXPECT_FALSE(redo->isEnabled());
}

}  // namespace
}  // namespace chargen::ui
