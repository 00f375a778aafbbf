/*
 * Shows a handbook's pages in a window of its own, with a list of titles beside a browser that
 * renders the chosen page's Markdown. The list's current row is the only record of which page is
 * open, so a click in the list and a followed link both reach the text through showPage. A
 * handbook without pages shows its message instead of the list.
 */
#include "ui/handbook_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "forms/platform.h"
#include "ui/text.h"

namespace chargen::ui {

std::vector<std::filesystem::path> handbookFolders() {
    // The path is normalised as text alone, so neither folder has to exist here.
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    return {(program / CHARGEN_HANDBOOK_FROM_BIN).lexically_normal(), CHARGEN_SOURCE_DOCS};
}

HandbookWindow::HandbookWindow(Handbook handbook)
    : QWidget(nullptr, Qt::Window), handbook_(std::move(handbook)) {
    setObjectName("frmHandbook");
    setWindowTitle(toQString(kProgramTitle) + " Handbook");
    // Closing, also by Escape, deletes the window, so it must be made with new and not used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 600);

    pages_ = new QListWidget(this);
    pages_->setObjectName("lstPages");
    pages_->setAccessibleName("Pages");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtPage");
    browser_->setAccessibleName("Page");
    // Links are followed here: a page of the handbook is one of ours, not a file for Qt to load.
    browser_->setOpenLinks(false);
    // Relative names inside a page, such as its pictures, are looked up in the handbook's folder.
    browser_->setSearchPaths({QString::fromStdString(handbook_.folder.string())});

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(browser_, 1);
    pages_->setFixedWidth(180);

    for (const auto& page : handbook_.pages) {
        pages_->addItem(toQString(page.title));
    }
    connect(pages_, &QListWidget::currentRowChanged, this, &HandbookWindow::showPage);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HandbookWindow::followLink);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    if (handbook_.pages.empty()) {
        pages_->hide();
        browser_->setPlainText(toQString(handbook_.missing));
    } else {
        // Moves the row from -1 to 0, which draws the first page through the connection made
        // above.
        pages_->setCurrentRow(0);
    }
}

int HandbookWindow::currentPage() const {
    return handbook_.pages.empty() ? -1 : pages_->currentRow();
}

void HandbookWindow::showPage(int page) {
    // With three pages, 0 to 2 pass; -1, the row of a list with no current item, leaves the text
    // alone.
    if (page < 0 || page >= static_cast<int>(handbook_.pages.size())) {
        return;
    }
    if (pages_->currentRow() != page) {
        pages_->setCurrentRow(page);  // comes back here through currentRowChanged
        return;
    }
    browser_->setMarkdown(toQString(handbook_.pages[static_cast<std::size_t>(page)].markdown));
}

void HandbookWindow::followLink(const QUrl& link) {
    if (link.isRelative()) {
        // An index out of range keeps the current page.
        showPage(pageOfLink(handbook_, link.toString().toStdString()));
    } else if (link.scheme() == "http" || link.scheme() == "https") {
        QDesktopServices::openUrl(link);
    }
}

}  // namespace chargen::ui
