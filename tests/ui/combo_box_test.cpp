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
        const QSize box = combo->size();
        combo->showPopup();
        QAbstractItemView* list = combo->view();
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

TEST_F(LongComboText, TypingKeepsTheCursorWhereTheUserTypes) {
    QLineEdit* line = combo()->lineEdit();
    line->setFocus();
    QTest::keyClicks(line, "abc");
    EXPECT_EQ(line->cursorPosition(), 3);
    EXPECT_EQ(model.text("combo"), "abc");
}

}  // namespace
}  // namespace chargen::ui
