// The character files seen from the window: what a save and an open in another window bring back, what a
// file that cannot be opened leaves, and when the window asks before unsaved work would be lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "forms/form1.h"
#include "tests/build_paths.h"
#include "tests/forms/fake_platform.h"

namespace chargen {
namespace {

namespace fs = std::filesystem;

class Folder {
  public:
    Folder() {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("chargen-files-" + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every control's properties, for "nothing in the window changed".
std::vector<std::tuple<std::string, bool, std::string, std::string, int>> controlsOf(const FormModel& m) {
    std::vector<std::tuple<std::string, bool, std::string, std::string, int>> all;
    for (ControlId id = 0; id < m.controlCount(); ++id) {
        const auto& c = m.control(id);
        all.emplace_back(m.refText(id), c.visible, c.caption, c.text, c.value);
    }
    return all;
}

struct Window {
    FakePlatform platform;
    Form1 form{platform};
    FormModel& m = form.model();

    void click(const char* name, int index = kNoIndex) { m.userClick(m.id({name, index})); }
    void pick(const char* name, const char* item, int index = kNoIndex) {
        m.userPick(m.id({name, index}), item);
    }
    void type(const char* name, const char* text) { m.userType(m.id(name), text); }
    void tick(const char* name) { m.userCheck(m.id(name), 1); }
    void select(const char* name) { m.userSelect(m.id(name)); }

    // A hero with something in every part of the record.
    void buildRichCharacter() {
        m.userChoose("info");
        type("txtname", "Ærin \"Nightjar\" Kōsuke");
        type("txtrealname", "エリン\r\nsecond line");
        pick("cmbspecies", "Mutant");
        type("txtTeam", "");
        m.userChoose("abilities");
        pick("cmBint1", "7");
        pick("cmbdur1", "5");
        tick("chkspeed1");
        m.userChoose("Actions");
        click("cmdAdd");
        pick("action", "Mastery of Element", 0);
        type("txtenter", "Fire");
        pick("cmbLevel", "3");
        pick("ad1", "Area");
        click("Compile");
        click("cmdOK");
        click("cmdAdd");
        pick("action", "Combat, Close", 0);
        pick("cmbLevel", "2");
        click("Compile");
        click("cmdOK");
        m.userChoose("mods");
        click("cmdAddMod");
        pick("Modifier", "Armor Penetration");
        click("cmdcompilemod");
        click("cmdAccept");
        click("cmdAddMod");
        pick("Modifier", "Luck, Personal");
        pick("cmbModLevel", "2");
        select("optgood");
        tick("Luckbalance");
        click("cmdcompilemod");
        click("cmdAccept");
        m.userChoose("info");
        click("cmdaddChal");
        pick("cmbChallenge1", "Psychological");
        pick("cmb13", "2");
        click("cmdAcceptChal");
        m.userChoose("page2");
    }
};

TEST(CharacterFiles, WhatIsSavedOpensTheSameInAnotherWindow) {
    const Folder folder;
    Window first;
    first.buildRichCharacter();
    ASSERT_TRUE(first.platform.messages.empty()) << first.platform.messages.front();
    first.platform.files = {(folder / "hero").string()};
    first.m.userChoose("Save");
    ASSERT_TRUE(first.platform.messages.empty()) << first.platform.messages.front();
    ASSERT_TRUE(fs::exists(folder / "hero.kchar"));
    EXPECT_EQ(first.m.shownTitle(), "hero.kchar - Character Creation Program");

    Window second;
    second.platform.files = {(folder / "hero.kchar").string()};
    second.m.userChoose("Open");
    ASSERT_TRUE(second.platform.messages.empty()) << second.platform.messages.front();
    EXPECT_EQ(withoutWorkingFields(second.form.record()), withoutWorkingFields(first.form.record()));
    EXPECT_EQ(second.m.shownTitle(), "hero.kchar - Character Creation Program");
    EXPECT_FALSE(second.form.hasUnsavedChanges());
    // Every card and the total as the saving window showed them; the Luck options shown with their choice.
    for (const auto& [box, count] : {std::pair{"actionbox", 9}, {"ModifierBox", 8}, {"ChallengeBox", 5}}) {
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(second.m.caption({box, k}), first.m.caption({box, k})) << box << k;
        }
    }
    EXPECT_EQ(second.m.caption("lbltotal"), first.m.caption("lbltotal"));
    EXPECT_TRUE(second.m.visible("Luckbalance"));
    // The same later commands give the same texts: both sheet pages, and what a new purchase adds.
    for (auto* window : {&first, &second}) {
        window->m.userChoose("page1");
        window->m.userChoose("page2");
        window->m.userChoose("abilities");
        window->pick("cmbagil1", "4");
    }
    EXPECT_EQ(second.m.caption("cad1"), first.m.caption("cad1"));
    EXPECT_EQ(second.m.caption({"actionbox", 1}), first.m.caption({"actionbox", 1}));
    EXPECT_EQ(second.m.caption("lbltotal"), first.m.caption("lbltotal"));
    EXPECT_EQ(second.m.caption("lblCost"), first.m.caption("lblCost"));
    // Saving the opened character again writes the same bytes.
    const auto saved = readAll(folder / "hero.kchar");
    second.platform.files = {(folder / "again.kchar").string()};
    second.m.userChoose("New");
    // New Character set the changed character aside; Open asks before it drops it.
    second.platform.replies = {"Discard"};
    second.platform.files = {(folder / "hero.kchar").string()};
    second.m.userChoose("Open");
    second.platform.files = {(folder / "again.kchar").string()};
    second.m.userChoose("SaveAs");
    EXPECT_EQ(readAll(folder / "again.kchar"), saved);
}

// The file written by hand from the format's description opens in the real window: its options are the
// window's own, and the cards, total and sheet come out of it.
TEST(CharacterFiles, TheHandWrittenFileOpensInTheWindow) {
    Window w;
    w.platform.files = {std::string(test::paths::kSourceDir) + "/tests/files/hand_written.kchar"};
    w.m.userChoose("Open");
    ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages.front();
    EXPECT_EQ(w.m.text("txtname"), "Quicksilver Wren");
    EXPECT_EQ(w.m.value({"Body", 0}), 1);
    EXPECT_EQ(w.m.value("PrescienceLimited"), 1);
    EXPECT_EQ(w.m.value("optreg"), 1);
    EXPECT_EQ(w.m.caption("lbltotal"), "42 white stones 1 red stones");
    EXPECT_FALSE(w.form.hasUnsavedChanges());
    w.m.userChoose("page1");
    EXPECT_NE(w.m.caption("cad1").find("Quicksilver Wren"), std::string::npos);
}

// A file that cannot be opened says so once, naming the file, and leaves every control and the record
// as they were.
TEST(CharacterFiles, AFileThatCannotBeOpenedChangesNothing) {
    const Folder folder;
    Window good;
    good.buildRichCharacter();
    good.platform.files = {(folder / "good.kchar").string()};
    good.m.userChoose("Save");
    const std::string text = readAll(folder / "good.kchar");
    const auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        const auto at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
    };
    writeAll(folder / "notjson.kchar", "{\n  \"format\": \"korvath-character\",\n  oops\n}\n");
    writeAll(folder / "newer.kchar", replaced("\"version\": 1", "\"version\": 2"));
    writeAll(folder / "other.kchar", replaced("korvath-character", "some-other-format"));
    fs::create_directories(folder / "folder.kchar");

    struct Case {
        const char* file;
        const char* says;
    };
    const Case cases[] = {
        {"notjson.kchar", "line 3"},          {"newer.kchar", "saved by a newer version of this program"},
        {"other.kchar", "korvath-character"}, {"folder.kchar", "folder.kchar"},
        {"missing.kchar", "missing.kchar"},
    };
    for (const auto& c : cases) {
        Window window;
        window.m.userChoose("info");
        window.type("txtname", "Kept");
        window.platform.replies = {"Discard"};
        const auto controls = controlsOf(window.m);
        const auto record = window.form.record();
        const auto title = window.m.shownTitle();
        window.platform.files = {(folder / c.file).string()};
        window.m.userChoose("Open");
        ASSERT_EQ(window.platform.messages.size(), 1u) << c.file;
        EXPECT_NE(window.platform.messages[0].find(std::string("\"") + c.file + "\""), std::string::npos)
            << window.platform.messages[0];
        EXPECT_NE(window.platform.messages[0].find(c.says), std::string::npos) << window.platform.messages[0];
        EXPECT_EQ(window.platform.messageKinds, std::vector{MessageKind::Warning}) << c.file;
        EXPECT_EQ(controlsOf(window.m), controls) << c.file;
        EXPECT_EQ(window.form.record(), record) << c.file;
        EXPECT_EQ(window.m.shownTitle(), title) << c.file;
    }
}

// When the window asks before the character goes, and what each answer does.
struct UnsavedCase {
    const char* name;
    bool changed;
    const char* reply;  // nullptr: no question expected
    bool closes;

    bool saves() const { return reply != nullptr && std::string(reply) == "Save"; }
};

// Quit, the close button or Open, on a window whose character is in no file.
void leaveBy(const std::string& how, Window& w, const UnsavedCase& c, const Folder& folder) {
    // Save asks where (the character is in no file); Open then asks which file, and is cancelled.
    w.platform.files = {(folder / "saved").string()};
    if (how == "Quit") {
        w.m.userChoose("Quit");
    } else if (how == "close") {
        if (w.form.mayClose()) {
            w.platform.closeMainWindow();
        }
    } else {
        w.platform.files.clear();
        if (c.saves()) {
            w.platform.files = {(folder / "saved").string()};
        }
        w.m.userChoose("Open");
    }
}

TEST(CharacterFiles, AsksBeforeUnsavedWorkIsLost) {
    const UnsavedCase cases[] = {
        {"untouched", false, nullptr, true},
        {"changed, Discard", true, "Discard", true},
        {"changed, Cancel", true, "Cancel", false},
        {"changed, Save", true, "Save", true},
    };
    for (const std::string how : {"Quit", "close", "Open"}) {
        for (const auto& c : cases) {
            const Folder folder;
            Window w;
            if (c.changed) {
                w.m.userChoose("abilities");
                w.pick("cmbstrength1", "3");
            }
            if (c.reply != nullptr) {
                w.platform.replies = {c.reply};
            }
            leaveBy(how, w, c, folder);
            const std::string what = how + ": " + c.name;
            EXPECT_EQ(w.platform.questions.size(), c.reply != nullptr ? 1u : 0u) << what;
            if (c.reply != nullptr) {
                EXPECT_EQ(w.platform.questions[0], "Save changes to Untitled?") << what;
            }
            EXPECT_EQ(fs::exists(folder / "saved.kchar"), c.saves()) << what;
            if (how == "Open") {
                // Open goes on to its dialog only when it may drop the character.
                const bool dialog = w.platform.dialogs.size() == (c.saves() ? 2u : 1u);
                EXPECT_EQ(dialog, c.closes) << what;
            } else {
                EXPECT_EQ(w.platform.mainClosed, c.closes ? 1 : 0) << what;
            }
        }
    }
}

// A save that cannot be written says why; the character stays unsaved and the window stays open.
TEST(CharacterFiles, ASaveThatFailsKeepsTheWorkUnsaved) {
    const Folder folder;
    Window w;
    w.m.userChoose("info");
    w.type("txtname", "Unsaved");
    w.platform.files = {(folder / "no such folder" / "hero").string()};
    w.platform.replies = {"Save"};
    w.m.userChoose("Quit");
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_NE(w.platform.messages[0].find("hero.kchar"), std::string::npos) << w.platform.messages[0];
    EXPECT_EQ(w.platform.messageKinds, std::vector{MessageKind::Warning});
    EXPECT_EQ(w.platform.mainClosed, 0);
    EXPECT_TRUE(w.form.hasUnsavedChanges());
    EXPECT_EQ(w.m.shownTitle(), "Untitled* - Character Creation Program");
}

// The title names the file and marks changes since the save, a character in no file as Untitled once it
// has changes; New Character leaves the character in no file, and undoing a change by hand clears the
// mark.
TEST(CharacterFiles, TheTitleNamesTheFileAndMarksChanges) {
    const Folder folder;
    Window w;
    EXPECT_EQ(w.m.shownTitle(), "Character Creation Program");
    w.m.userChoose("info");
    w.type("txtname", "Ada");
    EXPECT_EQ(w.m.shownTitle(), "Untitled* - Character Creation Program");
    EXPECT_TRUE(w.form.hasUnsavedChanges());
    w.platform.files = {(folder / "ada.kchar").string()};
    w.m.userChoose("SaveAs");
    EXPECT_EQ(w.m.shownTitle(), "ada.kchar - Character Creation Program");
    w.type("txtname", "Adah");
    EXPECT_EQ(w.m.shownTitle(), "ada.kchar* - Character Creation Program");
    w.type("txtname", "Ada");
    EXPECT_EQ(w.m.shownTitle(), "ada.kchar - Character Creation Program");
    EXPECT_EQ(w.platform.recent,
              std::vector<std::string>{fs::absolute(folder / "ada.kchar").lexically_normal().string()});
    w.m.userChoose("New");
    EXPECT_EQ(w.m.shownTitle(), "Character Creation Program");
    EXPECT_FALSE(w.form.hasUnsavedChanges());
}

// The file dialogs suggest the hero's name as a file's: what would name a folder or what some system's
// file names cannot hold does not reach the suggestion.
TEST(CharacterFiles, TheDialogsSuggestTheHerosNameAsAFilesName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sable", "Sable"},
        {"AC/DC: Zo\u00eb?", "AC-DC Zo\u00eb"},
        {R"(back\slash <x> | "q" *)", "back-slash x  q"},
        {"  .hidden.  ", "hidden"},
        {"tab\there", "tabhere"},
        {"/", "-"},
        {"?", "Character"},
        {"", "Character"},
    };
    for (const auto& [hero, file] : cases) {
        Window w;
        w.m.userChoose("info");
        w.type("txtname", hero);
        w.m.userChoose("SaveAs");
        EXPECT_EQ(w.platform.suggestions.back(), std::string(file) + ".kchar") << hero;
        w.m.userChoose("ExportPdf");
        EXPECT_EQ(w.platform.suggestions.back(), std::string(file) + ".pdf") << hero;
    }
}

// Export Sheet as PDF: the dialog suggests the file's name or the hero's, a name without an extension
// gets .pdf, the platform gets the whole character, and a sheet that cannot be written says why. The
// character stays as it was: nothing to save.
TEST(CharacterFiles, ExportingTheSheetWritesTheRecordAndChangesNothing) {
    const Folder folder;
    Window w;
    w.m.userChoose("ExportPdf");
    EXPECT_EQ(w.platform.suggestions.back(), "Character.pdf");
    EXPECT_TRUE(w.platform.exports.empty());
    w.m.userChoose("info");
    w.type("txtname", "Sable");
    w.platform.files = {(folder / "sheet").string()};
    w.m.userChoose("ExportPdf");
    EXPECT_EQ(w.platform.suggestions.back(), "Sable.pdf");
    ASSERT_EQ(w.platform.exports.size(), 1u);
    EXPECT_EQ(w.platform.exports[0].first, (folder / "sheet.pdf").string());
    EXPECT_EQ(w.platform.exports[0].second, w.form.record());

    w.platform.files = {(folder / "sable.kchar").string()};
    w.m.userChoose("SaveAs");
    w.platform.exportProblem = "Could not export \"sheet.pdf\": Permission denied";
    w.platform.files = {(folder / "other.pdf").string()};
    w.m.userChoose("ExportPdf");
    EXPECT_EQ(w.platform.suggestions.back(), "sable.pdf");
    EXPECT_EQ(w.platform.messages,
              std::vector<std::string>{"Could not export \"sheet.pdf\": Permission denied"});
    EXPECT_FALSE(w.form.hasUnsavedChanges());

    // A sheet already there is replaced only when the user says so.
    writeAll(folder / "there.pdf", "%PDF-1.4 old");
    w.platform.exportProblem.reset();
    w.platform.files = {(folder / "there.pdf").string()};
    w.platform.replies = {"Cancel"};
    w.m.userChoose("ExportPdf");
    EXPECT_EQ(w.platform.questions.back(), "there.pdf already exists. Do you want to replace it?");
    EXPECT_EQ(w.platform.exports.size(), 2u);
}

}  // namespace
}  // namespace chargen
