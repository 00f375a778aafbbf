// Combo boxes narrower than their items: the list opens wide enough for every item, and the edit line
// shows the start of a long text, whole in the tooltip.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "tests/ui/test_forms.h"
#include "ui/combo_line_edit.h"
#include "ui/fonts.h"
#include "ui/form_view.h"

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
