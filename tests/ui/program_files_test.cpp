// The character files through the real window: a file named at start, the title with Qt's modified
// marker, and the close button's question.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <random>

#include "files/character_file.h"
#include "tests/ui/test_forms.h"
#include "ui/form_view.h"
#include "ui/program.h"

namespace chargen::ui {
namespace {

namespace fs = std::filesystem;

class ProgramFiles : public ::testing::Test {
  protected:
    ProgramFiles() {
        // The recent files go to a settings folder of the tests', not the user's.
        QStandardPaths::setTestModeEnabled(true);
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("chargen-program-" + std::to_string(seed()));
        fs::create_directories(folder_);
        program.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.window()));
    }
    ~ProgramFiles() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path file(const std::string& name) const { return folder_ / name; }
    // The name box as its widget shows it.
    QString nameBox() {
        const FormView& view = program.window().view();
        const auto* edit = qobject_cast<const QLineEdit*>(view.face(view.model().id("txtname")));
        return edit != nullptr ? edit->text() : QStringLiteral("(no line edit)");
    }

    fs::path folder_;
    Program program;
};

// Presses the button of each question that comes up, in turn, and keeps the questions' texts.
class QuestionAnswerer {
  public:
    explicit QuestionAnswerer(std::vector<QString> buttons) : buttons_(std::move(buttons)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->icon() != QMessageBox::Question || buttons_.empty()) {
                return;
            }
            asked.push_back(box->text().toStdString());
            const QString wanted = buttons_.front();
            buttons_.erase(buttons_.begin());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == wanted) {
                    button->click();
                }
            }
        });
        timer_.start();
    }
    std::vector<std::string> asked;

  private:
    std::vector<QString> buttons_;
    QTimer timer_;
};

TEST_F(ProgramFiles, AFileNamedAtStartOpensWithItsNameInTheTitle) {
    Character hero;
    hero.identity.name = "Sable";
    hero.abilities = {.intelligence = "3", .strength = "1", .agility = "1", .speed = "1", .durability = "1"};
    ASSERT_EQ(saveCharacterFile(file("sable.kchar"), hero), std::nullopt);

    program.open(file("sable.kchar"));
    EXPECT_EQ(program.window().windowTitle(), QStringLiteral("sable.kchar[*] - Character Creation Program"));
    EXPECT_FALSE(program.window().isWindowModified());
    EXPECT_EQ(nameBox(), QStringLiteral("Sable"));

    // A change shows the marker; the model's title and the window's agree.
    program.window().view().model().userType(program.window().view().model().id("txtname"), "Sable II");
    EXPECT_TRUE(program.window().isWindowModified());
}

TEST_F(ProgramFiles, ABadFileNamedAtStartLeavesANewCharacterAfterItsMessage) {
    testing::MessageBoxCatcher boxes;
    program.open(file("nowhere.kchar"));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("\"nowhere.kchar\""), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(boxes.titles[0], "Character Creation Program");
    EXPECT_EQ(program.window().windowTitle(), QStringLiteral("Character Creation Program"));
    EXPECT_TRUE(program.window().isVisible());
}

// The close button asks when there are changes in no file; Cancel keeps the window, Discard closes it.
TEST_F(ProgramFiles, TheCloseButtonAsksBeforeUnsavedWorkIsLost) {
    auto& model = program.window().view().model();
    model.userType(model.id("txtname"), "Unsaved");
    {
        QuestionAnswerer answers({QStringLiteral("Cancel")});
        program.window().close();
        EXPECT_EQ(answers.asked, std::vector<std::string>{"Save changes to Untitled?"});
    }
    EXPECT_TRUE(program.window().isVisible());
    {
        QuestionAnswerer answers({QStringLiteral("Discard")});
        program.window().close();
        EXPECT_EQ(answers.asked.size(), 1u);
    }
    EXPECT_FALSE(program.window().isVisible());
}

// Quit asks once, not a second time when it closes the window.
TEST_F(ProgramFiles, QuitAsksOnce) {
    auto& model = program.window().view().model();
    model.userType(model.id("txtname"), "Unsaved");
    QuestionAnswerer answers({QStringLiteral("Discard"), QStringLiteral("Cancel")});
    model.userChoose("Quit");
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_FALSE(program.window().isVisible());
}

}  // namespace
}  // namespace chargen::ui
