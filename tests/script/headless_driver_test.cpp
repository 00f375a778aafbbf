/*
 * Drives the headless driver through its public calls and checks what comes back by two routes:
 * control readings returned to the caller, and events pushed into a sink. Each test builds its own
 * sink first and hands it to the driver, then sends menu choices, keys, clicks or ticks. Expected
 * control lists come from forms built directly on a platform that does nothing, so they follow the
 * form tables instead of being spelled out here.
 */
#include "tools/character-script/headless_driver.h"

#include <gtest/gtest.h>

#include "forms/form1.h"
#include "forms/splash_form.h"

namespace chargen::script {
namespace {

// Flattens each callback into one string in a single list, so a test can check the order across
// different kinds of event. Callbacks that want an answer record the request and return nullopt.
struct Recorder : EventSink {
    std::vector<std::string> events;
    void messageShown(const std::string& text, const std::string& title) override {
        events.push_back("message " + title + ": " + text);
    }
    std::optional<Answer> inputRequested(const std::string& prompt) override {
        events.push_back("input " + prompt);
        return std::nullopt;
    }
    void windowOpened(std::string_view window) override { events.push_back("open " + std::string(window)); }
    void windowClosed(std::string_view window) override { events.push_back("closed " + std::string(window)); }
    void printed(std::string_view window) override { events.push_back("print " + std::string(window)); }
    void programExited() override { events.emplace_back("exit"); }
    std::optional<FileChoice> fileRequested(std::string_view kind) override {
        events.push_back("file " + std::string(kind));
        return std::nullopt;
    }
    std::optional<std::string> questionAsked(const std::string& question, const std::string&,
                                             const std::vector<std::string>&) override {
        events.push_back("question " + question);
        return std::nullopt;
    }
    void dialogRefused(const std::string& why) override { events.push_back("refused " + why); }
    void exported(const std::string& path) override { events.push_back("export " + path); }
};

// Lets a form be built outside the driver, purely to list its controls.
struct NoPlatform : Platform {
    void messageBox(const std::string&, MessageKind) override {}
    std::string inputBox(const std::string&) override { return {}; }
    void printMainWindow() override {}
    void openAbout() override {}
    void closeAbout() override {}
    void openHandbook() override {}
    void closeHandbook() override {}
    void closeMainWindow() override {}
    std::optional<std::string> chooseFile(FileDialogKind, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> exportSheet(const Character&, const std::string&) override {
        return std::nullopt;
    }
    std::string ask(const std::string&, const std::vector<std::string>& buttons) override {
        // The list must hold at least one button, since back() on an empty vector is undefined.
        return buttons.back();
    }
    std::vector<std::string> recentFiles() override { return {}; }
    void setRecentFiles(const std::vector<std::string>&) override {}
};

// Keeps the order and any duplicates, so comparing two results checks the sequence as well as the
// set.
std::vector<std::string> refsOf(const std::vector<ControlReading>& readings) {
    std::vector<std::string> refs;
    refs.reserve(readings.size());
    for (const auto& r : readings) {
        refs.push_back(r.ref);
    }
    return refs;
}

std::vector<std::string> refsOf(const FormModel& form, const std::string& prefix) {
    std::vector<std::string> refs;
    refs.reserve(form.controlCount());
    // Ids run from 0 to controlCount() - 1, and this order is what the driver's readings are held
    // to.
    for (ControlId id = 0; id < form.controlCount(); ++id) {
        refs.push_back(prefix + form.refText(id));
    }
    return refs;
}

TEST(HeadlessDriver, ReadsEveryControlOfAnOpenWindowInTableOrder) {
    Recorder sink;
    auto driver = makeHeadlessDriver(sink);
    NoPlatform platform;
    // Declared after the platform it is given, so it is destroyed before it.
    const Form1 fresh(platform);
    EXPECT_EQ(refsOf(driver->readAll(kMainWindow)), refsOf(fresh.model(), ""));
    EXPECT_TRUE(driver->readAll(kAboutWindow).empty());

    driver->chooseMenu("About");
    const auto splash = makeSplashForm(platform);
    EXPECT_EQ(refsOf(driver->readAll(kAboutWindow)), refsOf(*splash, "frmSplash."));
    // The name is given without a prefix because the window is passed separately, yet the
    // container in the reading comes back as "frmSplash.Frame1".
    const auto label = driver->read(kAboutWindow, {"lblProductName", kNoIndex});
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(label->container, "frmSplash.Frame1");
    EXPECT_EQ(label->caption, "Korvath RPG Character");
    EXPECT_TRUE(label->shown);
}

TEST(HeadlessDriver, ReportsWindowsComingAndGoingAndTheEnd) {
    Recorder sink;
    auto driver = makeHeadlessDriver(sink);
    driver->chooseMenu("About");
    // Choosing the menu while the window is open adds no second "open" event: the expected list
    // has one "open" before the first "closed".
    driver->chooseMenu("About");
    driver->pressKey(kAboutWindow, "x");
    EXPECT_FALSE(driver->isOpen(kAboutWindow));
    EXPECT_FALSE(driver->read(kAboutWindow, {"Label1", kNoIndex}).has_value());
    // Closed from inside its own click handler, again and again.
    for (int i = 0; i < 3; ++i) {
        driver->chooseMenu("About");
        driver->click(kAboutWindow, {"Label1", kNoIndex});
    }
    driver->chooseMenu("About");
    // The splash window is still open here, so closing the main window does not yet end the
    // program; "exit" follows only once the click below has closed the splash too.
    driver->closeWindow(kMainWindow);
    EXPECT_FALSE(driver->isOpen(kMainWindow));
    EXPECT_FALSE(driver->read(kMainWindow, {"lblCost", kNoIndex}).has_value());
    EXPECT_TRUE(driver->readAll(kMainWindow).empty());
    driver->click(kAboutWindow, {"Frame1", kNoIndex});
    // Twelve events: one open and close by key, three by click, then the last open, the two
    // closings and the exit.
    const std::vector<std::string> expected = {"open frmSplash",   "closed frmSplash", "open frmSplash",
                                               "closed frmSplash", "open frmSplash",   "closed frmSplash",
                                               "open frmSplash",   "closed frmSplash", "open frmSplash",
                                               "closed Form1",     "closed frmSplash", "exit"};
    EXPECT_EQ(sink.events, expected);
}

TEST(HeadlessDriver, GivesMessageBoxesTheProgramsTitleAndReportsPrinting) {
    Recorder sink;
    auto driver = makeHeadlessDriver(sink);
    driver->pressShortcut("Ctrl+P");
    driver->chooseMenu("Help");
    driver->pressShortcut("Ctrl+Q");
    // An ASSERT, since the indexing below needs all four entries: one from Ctrl+P, one from Help
    // and two from Ctrl+Q.
    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_EQ(sink.events[0], "print Form1");
    // Only the start of the text is compared; the title stands first because the recorder writes
    // it before the message.
    EXPECT_TRUE(sink.events[1].starts_with("message Character Creation Program: To start go to info"));
    EXPECT_EQ(sink.events[2], "closed Form1");
    EXPECT_EQ(sink.events[3], "exit");
}

TEST(HeadlessDriver, TickTogglesAndShownFollowsTheFramesAround) {
    Recorder sink;
    auto driver = makeHeadlessDriver(sink);
    driver->chooseMenu("abilities");
    const ParsedRef chk{"chkint1", kNoIndex};
    EXPECT_EQ(driver->read(kMainWindow, chk)->value, 0);
    driver->tick(kMainWindow, chk);
    EXPECT_EQ(driver->read(kMainWindow, chk)->value, 1);
    // The tick reaches the character's state as well as the box: one ticked box gives a cost of 2.
    EXPECT_EQ(driver->state().intelligenceCost, 2);
    driver->tick(kMainWindow, chk);
    EXPECT_EQ(driver->read(kMainWindow, chk)->value, 0);

    const auto option = driver->read(kMainWindow, {"healmed1", kNoIndex});
    ASSERT_TRUE(option.has_value());
    // The control's own flag is still set while shown is false, so the two must be read as
    // separate facts.
    EXPECT_TRUE(option->visible);
    EXPECT_FALSE(option->shown);
    EXPECT_EQ(option->container, "heal1");
}

}  // namespace
}  // namespace chargen::script
