#pragma once

// A really full character, built once through the window model's user calls as a user builds it: the
// benchmarks that measure a command "on a full character" all start from this one.

#include <optional>
#include <string>
#include <vector>

#include "forms/form1.h"

namespace chargen::bench {

// Answers every input box with slot 1, keeps message boxes to itself (counting them, so a refused input
// is not taken for a cheap one), and gives the save dialog the path in fileToChoose, or cancels it.
class QuietPlatform : public Platform {
  public:
    std::optional<std::string> fileToChoose;
    int messages = 0;

    void messageBox(const std::string&, MessageKind) override { ++messages; }
    std::string inputBox(const std::string&) override { return "1"; }
    void printMainWindow() override {}
    void openAbout() override {}
    void closeAbout() override {}
    void openHandbook() override {}
    void closeHandbook() override {}
    void closeMainWindow() override {}
    std::optional<std::string> chooseFile(FileDialogKind, const std::string&) override {
        return fileToChoose;
    }
    std::optional<std::string> exportSheet(const Character&, const std::string&) override {
        return std::nullopt;
    }
    std::string ask(const std::string&, const std::vector<std::string>& buttons) override {
        return buttons.back();
    }
    std::vector<std::string> recentFiles() override { return {}; }
    void setRecentFiles(const std::vector<std::string>&) override {}
};

// The nineteen options of Telepathy's panel, each of which writes a line on its card.
const std::vector<const char*>& telepathyOptions();

// Fills every identity field, picks the abilities and both ability options, takes five challenges, and
// buys nine actions and eight modifiers, each with every option of its panel that writes a card line (and
// each action with all four of its advantage and disadvantage lists chosen). Each input is one the
// scenario runner would make: on a control that is shown, of an item in its list. The last step is an
// "Accept Modifier", with the Modifiers view open. Throws std::runtime_error when an input could not be
// made so, a message box comes up, or a slot or field is left empty: a benchmark of a character that did
// not get full would measure something else.
void fillCharacter(Form1& form, const QuietPlatform& platform);

}  // namespace chargen::bench
