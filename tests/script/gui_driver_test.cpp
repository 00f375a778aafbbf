// The GUI driver on the real window, where what it does costs or keeps more than headless.

#include "tools/character-script/gui_driver.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <chrono>

#include "tools/character-script/headless_driver.h"

namespace chargen::script {
namespace {

struct QuietSink : EventSink {
    void messageShown(const std::string&, const std::string&) override {}
    std::optional<Answer> inputRequested(const std::string&) override { return std::nullopt; }
    void windowOpened(std::string_view) override {}
    void windowClosed(std::string_view) override {}
    void printed(std::string_view) override {}
    void programExited() override {}
    std::optional<FileChoice> fileRequested(std::string_view) override { return std::nullopt; }
    std::optional<std::string> questionAsked(const std::string&, const std::string&,
                                             const std::vector<std::string>&) override {
        return std::nullopt;
    }
    void dialogRefused(const std::string&) override {}
    void exported(const std::string&) override {}
};

// One window for every test: a QApplication is made once per process.
Driver* gui = nullptr;

std::string longText(std::size_t length, char first) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = static_cast<char>(first + static_cast<char>(i % 26));
    }
    return text;
}

std::string textOf(Driver& driver, const char* name) {
    const auto reading = driver.read(kMainWindow, ParsedRef{name});
    return reading ? reading->text : "(no such control)";
}

TEST(GuiDriver, ALongTypedTextComesBackWholeAsHeadless) {
    QuietSink sink;
    auto headless = makeHeadlessDriver(sink);
    gui->chooseMenu("info");
    headless->chooseMenu("info");
    const std::string text = longText(40000, 'a');
    for (const char* box : {"txtname", "cmbeye"}) {
        gui->type(kMainWindow, ParsedRef{box}, text);
        headless->type(kMainWindow, ParsedRef{box}, text);
        const std::string typed = textOf(*gui, box);
        EXPECT_EQ(typed.size(), text.size()) << box;
        // Compared, not printed: forty thousand characters say nothing in a failure.
        EXPECT_TRUE(typed == text && typed == textOf(*headless, box)) << box;
    }
}

// Seconds for each character of a text of this length typed over another one.
double secondsPerCharacter(std::size_t length, int runs) {
    const std::string texts[] = {longText(length, 'a'), longText(length, 'A')};
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        gui->type(kMainWindow, ParsedRef{"txtname"}, texts[run % 2]);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best / static_cast<double>(length);
}

// Ten times the text costs about ten times as long, not a hundred; the best of a few runs each, so a busy
// machine does not decide it.
TEST(GuiDriver, TypingCostsAboutTheSamePerCharacterWhateverTheLength) {
    gui->chooseMenu("info");
    gui->type(kMainWindow, ParsedRef{"txtname"}, "warm");
    const double shortText = secondsPerCharacter(2000, 5);
    const double longer = secondsPerCharacter(20000, 3);
    EXPECT_LT(longer, 3 * shortText) << "per character: " << shortText * 1e6 << " us at 2,000, "
                                     << longer * 1e6 << " us at 20,000";
}

template <typename Widget>
Widget* widgetNamed(const char* name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return qobject_cast<Widget*>(widget);
        }
    }
    return nullptr;
}

// Over a long run a text box is typed into again and again; only the last typing stays to be undone, as
// it would for a user who typed it, so the box's history does not grow with the run.
TEST(GuiDriver, OnlyTheLastTypingInABoxCanBeUndone) {
    gui->chooseMenu("info");
    for (const char* text : {"Nightshade", "Dayshade", "Moonshade"}) {
        gui->type(kMainWindow, ParsedRef{"txtname"}, text);
    }
    auto* edit = widgetNamed<QLineEdit>("txtname");
    ASSERT_NE(edit, nullptr);
    edit->undo();
    EXPECT_EQ(edit->text(), QStringLiteral("Dayshade"));
    EXPECT_FALSE(edit->isUndoAvailable());
}

// A menu's window that once had the focus is tied to the application's focus tracking until another
// window takes the focus over; a menu that closed with it kept that tie, one more for every opening.
TEST(GuiDriver, AClosedMenuKeepsNoTieToTheFocusTracking) {
    for (const char* command : {"info", "abilities", "Help", "info"}) {
        gui->chooseMenu(command);
    }
    int menus = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu != nullptr && menu->windowHandle() != nullptr) {
            ++menus;
            // Undoing every tie of the signal says whether there was one.
            EXPECT_FALSE(QObject::disconnect(menu->windowHandle(), SIGNAL(focusObjectChanged(QObject*)),
                                             nullptr, nullptr))
                << menu->title().toStdString();
        }
    }
    EXPECT_GE(menus, 2);
}

}  // namespace
}  // namespace chargen::script

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    chargen::script::QuietSink sink;
    auto driver = chargen::script::makeGuiDriver(sink, argc, argv, [](const std::string& why) {
        std::fprintf(stderr, "no display for the GUI driver: %s\n", why.c_str());
    });
    chargen::script::gui = driver.get();
    return RUN_ALL_TESTS();
}
