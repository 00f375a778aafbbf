// Combo boxes narrower than their items: the list opens wide enough for every item, and the edit line
// shows the start of a long text, whole in the tooltip.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <random>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "tests/ui/test_forms.h"
#include "ui/combo_line_edit.h"
#include "ui/fonts.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

TEST(ComboBoxLists, EveryListOpensWideEnoughForItsLongestItemAndTheBoxKeepsItsSize) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    FormView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int opened = 0;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        auto* combo = qobject_cast<QComboBox*>(view.face(id));
        if (combo == nullptr || combo->count() == 0) {
            continue;
        }
        SCOPED_TRACE(model.refText(id));
        // Typing is never completed from the items.
        EXPECT_EQ(combo->completer(), nullptr);
        EXPECT_EQ(combo->lineEdit()->completer(), nullptr);
        const QSize box = combo->size();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // The list is drawn in the box's own font, as its width was measured.
        EXPECT_EQ(list->font(), combo->font());
        EXPECT_EQ(list->font(), fontFor(model.control(id), model.window()));
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex item = combo->model()->index(row, 0);
            const int needed = list->sizeHintForIndex(item).width();
            EXPECT_GE(list->viewport()->width(), needed) << combo->itemText(row).toStdString();
        }
        combo->hidePopup();
        EXPECT_EQ(combo->size(), box);
        ++opened;
    }
    ASSERT_GT(opened, 0);
}

class LongComboText : public ::testing::Test {
  protected:
    LongComboText()
        : model(testing::testWindow(), {{.name = "combo",
                                         .kind = ControlKind::ComboBox,
                                         .place = {120, 120, 1200, 315},
                                         .visible = true,
                                         .list = {"Short", kLong}}}),
          view(model) {
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QComboBox* combo() { return qobject_cast<QComboBox*>(view.face(model.id("combo"))); }

    static constexpr const char* kLong = "Range 2 areas, more than this box could ever show at once";
    FormModel model;
    FormView view;
};

TEST_F(LongComboText, APickedLongItemShowsItsStartAndTheWholeOfItInTheTooltip) {
    combo()->showPopup();
    QAbstractItemView* list = combo()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(combo()->model()->index(1, 0)).center());

    ASSERT_EQ(model.text("combo"), kLong);
    EXPECT_EQ(combo()->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(combo()->lineEdit()->toolTip(), kLong);
    EXPECT_EQ(combo()->toolTip(), kLong);
}

TEST_F(LongComboText, TextFromTheModelShowsItsStartAndATipOnlyWhenCut) {
    model.setText("combo", kLong);
    EXPECT_EQ(combo()->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(combo()->toolTip(), kLong);
    model.setText("combo", "Short");
    EXPECT_TRUE(combo()->toolTip().isEmpty());
    EXPECT_TRUE(combo()->lineEdit()->toolTip().isEmpty());
}

// A hidden box is measured when it shows: a long text it took while hidden has its tip then.
TEST_F(LongComboText, ATextTakenWhileHiddenHasItsTipOnceShown) {
    model.hide("combo");
    model.setText("combo", kLong);
    model.show("combo");
    ASSERT_TRUE(combo()->isVisible());
    EXPECT_EQ(combo()->toolTip(), kLong);
    EXPECT_EQ(combo()->lineEdit()->toolTip(), kLong);
    model.hide("combo");
    model.setText("combo", "Short");
    model.show("combo");
    EXPECT_TRUE(combo()->toolTip().isEmpty());
}

TEST_F(LongComboText, TypingKeepsTheCursorWhereTheUserTypes) {
    QLineEdit* line = combo()->lineEdit();
    line->setFocus();
    QTest::keyClicks(line, "abc");
    EXPECT_EQ(line->cursorPosition(), 3);
    EXPECT_EQ(model.text("combo"), "abc");
}

}  // namespace
}  // namespace chargen::ui

namespace chargen::ui {
namespace {

// The grey word of an empty value box: it is no text of the box, and where it is cut its tooltip gives it.
TEST(ComboBoxHints, AHintIsNoTextAndACutOneIsWholeInTheTooltip) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    FormView view(model);
    model.userChoose("info");
    model.userClick(model.id("cmdaddChal"));
    model.userPick(model.id("cmbChallenge1"), "Minor Disability");
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* combo = qobject_cast<QComboBox*>(view.face(model.id("cmb13")));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    auto* line = qobject_cast<ComboLineEdit*>(combo->lineEdit());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->hint(), "Stones");
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_TRUE(line->placeholderText().isEmpty()) << "Qt would draw it a second time";

    // As narrow as the stones lists are drawn.
    combo->setFixedWidth(49);
    QApplication::processEvents();
    EXPECT_EQ(combo->toolTip(), "Stones");
    combo->setFixedWidth(200);
    QApplication::processEvents();
    EXPECT_TRUE(combo->toolTip().isEmpty());
    // A picked value is the text; the hint is gone with its tooltip.
    combo->setFixedWidth(49);
    line->setText(QStringLiteral("2"));
    EXPECT_TRUE(combo->toolTip().isEmpty());
}

}  // namespace
}  // namespace chargen::ui

namespace chargen::ui {
namespace {

namespace fs = std::filesystem;

// A level list whose text the window writes, through the window's own menu commands.
class ComboBoxFollowsText : public ::testing::Test {
  protected:
    ComboBoxFollowsText() : form(platform), window(form.model()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.commandAction("abilities")->trigger();
    }
    ~ComboBoxFollowsText() override {
        std::error_code ignored;
        fs::remove(file, ignored);
    }

    QComboBox* box(Ref ref) { return qobject_cast<QComboBox*>(window.view().face(form.model().id(ref))); }
    // A pick as the keyboard makes it: Down from what the list shows, as many times as it takes.
    void pickWithDown(QComboBox* combo, int index) {
        while (combo->currentIndex() < index) {
            QTest::keyClick(combo, Qt::Key_Down);
        }
    }
    void command(const char* name) { window.commandAction(name)->trigger(); }

    FakePlatform platform;
    Form1 form;
    MainWindow window;
    const fs::path file =
        fs::temp_directory_path() / ("chargen-follow-" + std::to_string(std::random_device()()) + ".kchar");
};

TEST_F(ComboBoxFollowsText, TheListGoesOnFromTheLevelTheWindowWrote) {
    struct Case {
        const char* why;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"Open",
         [this] {
             platform.files.push_back(file.string());
             command("SaveAs");
             pickWithDown(box("cmbstrength1"), 7);
             platform.replies.emplace_back("Discard");
             platform.files.push_back(file.string());
             command("Open");
         }},
        // Each Down is a pick of its own, so one Down is one step to take back.
        {"Undo",
         [this] {
             pickWithDown(box("cmbstrength1"), 5);
             command("Undo");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QComboBox* strength = box("cmbstrength1");
        ASSERT_NE(strength, nullptr);
        pickWithDown(strength, 4);
        ASSERT_EQ(form.model().text("cmbstrength1"), "5");
        c.write();
        ASSERT_EQ(strength->currentText(), "5");
        EXPECT_EQ(strength->currentIndex(), 4);
        QTest::keyClick(strength, Qt::Key_Down);
        EXPECT_EQ(form.model().text("cmbstrength1"), "6");
        platform.replies.emplace_back("Discard");
        command("New");
        window.commandAction("abilities")->trigger();
    }
}

// New Character writes every list back: a level to its first item, a list with a prompt to none, whose
// Down then gives the first item.
TEST_F(ComboBoxFollowsText, NewCharacterLeavesPromptsOnNoItemAndLevelsOnTheirOwn) {
    pickWithDown(box("cmbstrength1"), 4);
    command("info");
    pickWithDown(box("cmbeye"), 3);
    ASSERT_EQ(form.model().text("cmbeye"), "Green");
    platform.replies.emplace_back("Discard");
    command("New");
    command("info");
    QComboBox* eye = box("cmbeye");
    ASSERT_EQ(eye->currentText(), "Eye Color");
    EXPECT_EQ(eye->currentIndex(), -1);
    QTest::keyClick(eye, Qt::Key_Down);
    EXPECT_EQ(form.model().text("cmbeye"), "Red");
    command("abilities");
    QComboBox* strength = box("cmbstrength1");
    ASSERT_EQ(strength->currentText(), "1");
    EXPECT_EQ(strength->currentIndex(), 0);
}

// Typed: the typed text names the item, and the line keeps the cursor where the typing left i
TEST_F(ComboBoxFollowsText, TypingALevelMakesItTheCurrentItem) {
    QComboBox* strength = box("cmbstrength1");
    pickWithDown(strength, 7);
    strength->lineEdit()->selectAll();
    QTest::keyClicks(strength->lineEdit(), "1");
    EXPECT_EQ(strength->currentIndex(), 0);
    QTest::keyClicks(strength->lineEdit(), "1");
    EXPECT_EQ(strength->currentIndex(), 10);
    QTest::keyClicks(strength->lineEdit(), "7");
    EXPECT_EQ(strength->currentIndex(), -1);
    EXPECT_EQ(strength->lineEdit()->text(), "117");
    EXPECT_EQ(strength->lineEdit()->cursorPosition(), 3);
}

// The wheel over a list without the focus scrolls the window and leaves the list as it is.
TEST_F(ComboBoxFollowsText, TheWheelTurnsAListOnlyWhileItHasTheFocus) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QComboBox* strength = box("cmbstrength1");
    pickWithDown(strength, 4);
    EXPECT_EQ(strength->focusPolicy(), Qt::StrongFocus);
    auto wheel = [&] {
        const QPointF at = QPointF(strength->rect().center());
        QWheelEvent event(at, strength->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(strength, &event);
        return event.isAccepted();
    };
    box("cmbdur1")->setFocus();
    ASSERT_FALSE(strength->hasFocus());
    EXPECT_FALSE(wheel());
    EXPECT_EQ(form.model().text("cmbstrength1"), "5");
    EXPECT_EQ(strength->currentIndex(), 4);

    strength->setFocus();
    EXPECT_TRUE(wheel());
    EXPECT_EQ(form.model().text("cmbstrength1"), "6");
}

}  // namespace
}  // namespace chargen::ui
