#pragma once

// The handbook window of Help > Handbook: the pages listed on the left, the chosen one drawn from its
// Markdown by Qt on the right. A link to another page of the handbook turns to that page; a web link
// opens in the user's browser. It deletes itself once closed.

#include <QWidget>
#include <filesystem>
#include <vector>

#include "forms/handbook.h"

class QListWidget;
class QTextBrowser;
class QUrl;

namespace chargen::ui {

// Where the handbook is looked for: where the installed program keeps it, beside its own folder, then
// the docs of the source tree this program was built from, for a build that is not installed.
std::vector<std::filesystem::path> handbookFolders();

class HandbookWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HandbookWindow(Handbook handbook);

    const Handbook& handbook() const { return handbook_; }
    // The page shown, from 0; -1 when the handbook is missing.
    int currentPage() const;
    void showPage(int page);
    QTextBrowser& browser() const { return *browser_; }

  private:
    void followLink(const QUrl& link);

    Handbook handbook_;
    QListWidget* pages_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace chargen::ui
