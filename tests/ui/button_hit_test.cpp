// Check boxes and option buttons overlap their neighbours in the option frames; each takes a click only on
// its own box and caption, and the rest of its rectangle lets the click through to what lies beneath.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "tests/ui/test_forms.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

// Where the style puts the box (its middle and, a pixel in, its corners: all of it must take the click),
// and the middle of the caption as far as it reaches within its room.
struct ButtonPoints {
    QPoint box;
    QPoint caption;
    std::array<QPoint, 4> boxCorners;
};

ButtonPoints pointsOf(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const QRect box = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    const QRect room = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    const int reach = std::min(room.width(), QFontMetrics(button.font()).horizontalAdvance(button.text()));
    const QRect inner = box.adjusted(1, 1, -1, -1);
    return {box.center(),
            QPoint(room.left() + reach / 2, room.center().y()),
            {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}};
}

bool inOptionFrame(const FormModel& model, ControlId id) {
    const Control& c = model.control(id);
    return (c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton) && c.container &&
           model.control(*c.container).kind == ControlKind::Frame;
}

TEST(ButtonHits, EveryBoxAndCaptionInAFrameBelongsToItsOwnButton) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    FormView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int checked = 0;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        if (!inOptionFrame(model, id)) {
            continue;
        }
        const Control& frameControl = model.control(*model.control(id).container);
        model.show({frameControl.name, frameControl.index});
        // Some are shown only by a pick of their modifier.
        model.show({model.control(id).name, model.control(id).index});
        QWidget* frame = view.placed(*model.control(id).container);
        auto* button = qobject_cast<QAbstractButton*>(view.face(id));
        ASSERT_NE(button, nullptr) << model.refText(id);
        QApplication::processEvents();
        const ButtonPoints points = pointsOf(*button);
        for (const auto& [what, point] : {std::pair{"box", points.box}, std::pair{"caption", points.caption},
                                          std::pair{"box's top left", points.boxCorners[0]},
                                          std::pair{"box's top right", points.boxCorners[1]},
                                          std::pair{"box's bottom left", points.boxCorners[2]},
                                          std::pair{"box's bottom right", points.boxCorners[3]}}) {
            const QWidget* hit = frame->childAt(button->mapTo(frame, point));
            EXPECT_EQ(hit, button) << model.refText(id) << "'s " << what << " goes to "
                                   << (hit != nullptr ? hit->objectName().toStdString() : "nothing");
        }
        ++checked;
    }
    ASSERT_GT(checked, 0);
}

struct NeighbourCase {
    const char* action;
    const char* ticked;     // the one whose box is clicked
    const char* neighbour;  // the one on its left, whose rectangle lies over that box
};

TEST(ButtonHits, AClickOnABoxTicksThatBoxNotItsLeftNeighbour) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    MainWindow window(model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    model.userChoose("Actions");
    const NeighbourCase cases[] = {
        {"Flight", "flightman1", "filghtmax1"},
        {"Mastery of Element", "masterelementregen1", "masterelemttransform1"},
        {"Mastery of Element", "masterelemtaccumulate1", "masterelemtcreate1"},
        {"Telepathy", "telepathymindswap", "telepathycontrol"},
    };
    for (const auto& c : cases) {
        model.userClick(model.id("cmdAdd"));
        model.userPick(model.id({"action", 0}), c.action);
        QApplication::processEvents();
        auto* box = qobject_cast<QAbstractButton*>(window.view().face(model.id(c.ticked)));
        ASSERT_TRUE(box->isVisible()) << c.ticked;
        const QPoint inWindow = box->mapTo(&window, pointsOf(*box).box);
        // Through the window, as the pointer does: the widget under the point takes the click.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow);
        EXPECT_EQ(model.value(c.ticked), 1) << c.ticked;
        EXPECT_EQ(model.value(c.neighbour), 0) << c.neighbour;
        model.userChoose("Actions");
    }
}

// A box lying over its neighbour's caption takes the click on itself only while it is shown: shown or
// hidden on its own, its neighbour's caption gives the click up or takes it back, whether their panel is
// up at the time or comes up later.
TEST(ButtonHits, ABoxShownOrHiddenOnItsOwnGivesItsNeighboursCaptionTheClickBack) {
    // clang-format off
    FormModel model(testing::testWindow(), {
        {.name = "panel", .kind = ControlKind::Frame, .place = {120, 120, 4800, 1200}, .initial = "Panel", .visible = true},
        {.name = "wide", .kind = ControlKind::CheckBox, .container = "panel", .place = {120, 240, 4200, 300}, .initial = "A caption that runs on under the box beside it", .visible = true},
        {.name = "over", .kind = ControlKind::CheckBox, .container = "panel", .place = {1800, 240, 1500, 300}, .initial = "Over", .visible = true},
    });
    // clang-format on
    FormView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* panel = view.face(model.id("panel"));
    auto* over = qobject_cast<QAbstractButton*>(view.face(model.id("over")));
    const QWidget* wide = view.face(model.id("wide"));
    const QPoint overBox = over->mapTo(panel, pointsOf(*over).box);
    ASSERT_TRUE(wide->geometry().contains(overBox));

    struct Step {
        const char* what;
        std::vector<std::pair<const char*, bool>> shown;  // controls shown or hidden, in turn
        const char* takesTheClick;
    };
    const Step steps[] = {
        {"both up", {}, "over"},
        {"the box hidden", {{"over", false}}, "wide"},
        {"the box shown again", {{"over", true}}, "over"},
        {"the panel hidden and shown", {{"panel", false}, {"panel", true}}, "over"},
        {"the box hidden while the panel is", {{"panel", false}, {"over", false}, {"panel", true}}, "wide"},
        {"the panel hidden and shown without it", {{"panel", false}, {"panel", true}}, "wide"},
        {"the box shown while the panel is hidden",
         {{"panel", false}, {"over", true}, {"panel", true}},
         "over"},
    };
    for (const Step& step : steps) {
        for (const auto& [name, shown] : step.shown) {
            model.setVisible(name, shown);
        }
        QApplication::processEvents();
        const QWidget* hit = panel->childAt(overBox);
        EXPECT_EQ(hit, view.face(model.id(step.takesTheClick)))
            << step.what << ": the click goes to "
            << (hit != nullptr ? hit->objectName().toStdString() : "nothing");
    }
}

}  // namespace
}  // namespace chargen::ui
