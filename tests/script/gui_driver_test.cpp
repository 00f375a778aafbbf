// The GUI driver on the real window, where what it does costs or keeps more than headless.

#include "tools/character-script/gui_driver.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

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
    auto driver = chargen::script::makeGuiDriver(sink, argc, argv);
    chargen::script::gui = driver.get();
    return RUN_ALL_TESTS();
}
