// The handbook window: the docs' Markdown drawn by Qt, its links turning the pages, and what it says
// when the pages are not there.

#include "ui/handbook_window.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "forms/form1.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace chargen::ui {
namespace {

// The first heading of the page shown, as the document Qt made of its Markdown holds it.
QString firstHeading(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            return block.text();
        }
    }
    return {};
}

// Where the link of this text is drawn in the browser, scrolled into view; a null point when no link
// has the text.
QPoint placeOfLink(QTextBrowser& browser, const QString& text) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text() == text && fragment.charFormat().isAnchor()) {
                QTextCursor cursor(browser.document());
                cursor.setPosition(fragment.position() + 1);
                browser.setTextCursor(cursor);
                browser.ensureCursorVisible();
                return browser.cursorRect(cursor).center();
            }
        }
    }
    return {};
}

TEST(HandbookWindow, HelpHandbookShowsTheGettingStartedPageDrawnFromItsMarkdown) {
    QtPlatform platform;
    Form1 form(platform);
    MainWindow main(form.model());
    platform.setMainWindow(&main);
    form.model().userChoose("Handbook");

    HandbookWindow* window = platform.handbookWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmHandbook");
    EXPECT_EQ(window->windowTitle(), "Character Creation Program Handbook");
    EXPECT_EQ(window->currentPage(), 0);
    // Drawn, not shown as its source: the heading is a heading, with no '#' left in its text.
    EXPECT_EQ(firstHeading(*window->browser().document()), "Getting started");
    EXPECT_FALSE(window->browser().toPlainText().contains("# "));
    // Chosen again, it is the same window.
    form.model().userChoose("Handbook");
    EXPECT_EQ(platform.handbookWindow(), window);
    platform.closeHandbook();
    EXPECT_EQ(platform.handbookWindow(), nullptr);
}

TEST(HandbookWindow, AClickOnALinkToAPageTurnsToIt) {
    HandbookWindow window(readHandbook(handbookFolders()));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint link = placeOfLink(window.browser(), "Character files");
    ASSERT_FALSE(link.isNull());
    QTest::mouseClick(window.browser().viewport(), Qt::LeftButton, {}, link);
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(firstHeading(*window.browser().document()), "Keeping characters in files");
    // The page list follows, and a page chosen there is shown.
    EXPECT_EQ(window.findChild<QListWidget*>("lstPages")->currentItem()->text(), "Character files");
    window.findChild<QListWidget*>("lstPages")->setCurrentRow(0);
    EXPECT_EQ(firstHeading(*window.browser().document()), "Getting started");
}

TEST(HandbookWindow, WithoutItsPagesItSaysSoWhereThePagesWouldBe) {
    HandbookWindow window(readHandbook({"/nonexistent/handbook"}));
    EXPECT_EQ(window.currentPage(), -1);
    EXPECT_TRUE(window.findChild<QListWidget*>("lstPages")->isHidden());
    EXPECT_TRUE(window.browser().toPlainText().startsWith("The handbook is not installed"));
    EXPECT_TRUE(window.browser().toPlainText().contains("/nonexistent/handbook"));
}

}  // namespace
}  // namespace chargen::ui
