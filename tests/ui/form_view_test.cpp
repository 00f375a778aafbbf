// What the binding of a FormModel to widgets does on its own: places and sizes from twips, frames as the
// parents of their controls, the option buttons of a frame as one group, and events only from the user.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <string>

#include "forms/form1.h"
#include "forms/splash_form.h"
#include "tests/forms/fake_platform.h"
#include "tests/ui/test_forms.h"
#include "ui/caption_label.h"
#include "ui/card_label.h"
#include "ui/form_view.h"

namespace chargen::ui {
namespace {

using testing::testControls;
using testing::testWindow;

// One expected placement. `ref` may carry an index, as in "action(0)", and `pixels` is relative to
// the parent, so a control inside a frame is measured from the frame's corner and not the
// window's.
struct PlaceCase {
    const char* window;
    const char* ref;
    QRect pixels;        // at 96 dpi, within the parent
    const char* parent;  // the frame's ref, or "" for the window
};

TEST(FormViewPlaces, TwipsBecomePixelsWithinTheParent) {
    FakePlatform platform;
    Form1 form(platform);
    FormView main(form.model());
    const auto splash = makeSplashForm(platform);
    FormView about(*splash);
    // The pixel figures below hold only at 96 dpi, where 1440 twips to the inch make 15 twips one
    // pixel, so any other resolution stops the test here instead of failing every row.
    ASSERT_EQ(main.logicalDpiX(), 96);
    ASSERT_EQ(main.logicalDpiY(), 96);

    // The rows mix both windows, plain and indexed names, and controls that stand directly on the
    // window with ones inside a frame.
    const PlaceCase cases[] = {
        {"Form1", "lbltotototot", {32, 544, 169, 41}, ""},
        {"Form1", "cmdAdd", {560, 0, 105, 57}, ""},
        {"Form1", "action(0)", {72, 24, 233, 21}, ""},
        {"Form1", "actionbox(9)", {328, 320, 137, 137}, ""},
        {"Form1", "Body(0)", {112, 16, 129, 17}, "astral(0)"},
        {"Form1", "VisX", {224, 80, 89, 17}, "Vision"},
        {"frmSplash", "lblProductName", {200, 60, 223, 24}, "Frame1"},
        {"frmSplash", "imgLogo", {24, 53, 153, 87}, "Frame1"},
    };
    for (const auto& c : cases) {
        // The string_view makes this compare characters; two `const char*` would be compared by
        // address.
        const FormView& view = std::string_view(c.window) == "Form1" ? main : about;
        const auto ref = *parseRef(c.ref);
        const QWidget* placed = view.placed(view.model().id({ref.name, ref.index}));
        EXPECT_EQ(placed->geometry(), c.pixels) << c.ref;
        const QWidget* parent = placed->parentWidget();
        // The window is recognised by its address and turned into "", the table's mark for it. A
        // frame is recognised by its object name, which has to be its full ref, index included:
        // "astral(0)", not "astral".
        EXPECT_EQ(parent == &view ? std::string() : parent->objectName().toStdString(), c.parent) << c.ref;
    }
}

TEST(FormViewPlaces, ClientAreaGrowsToHoldEveryControl) {
    FakePlatform platform;
    Form1 form(platform);
    FormView view(form.model());
    // The table's own client area, 11880 x 8310 twips, would cut off the total line and the sheet.
    const QSize client = view.sizeHint();
    // The width stays the table's own, 11880 / 15 = 792; only the height has to grow. The table's
    // 8310 twips give 554 pixels, while lbltotototot starts at 544 and is 41 high, so it needs
    // 585.
    EXPECT_EQ(client.width(), 792);
    for (const char* name : {"lbltotototot", "lbltotal", "cad1"}) {
        const QRect box = view.placed(form.model().id(name))->geometry();
        // QRect::bottom() is the last row inside the box, top + height - 1, hence the 1 taken off
        // the client height. For lbltotototot that is 584, which needs a client at least 585 high.
        EXPECT_LE(box.bottom(), client.height() - 1) << name;
    }
    const auto splash = makeSplashForm(platform);
    FormView about(*splash);
    EXPECT_EQ(about.sizeHint(), QSize(526, 287));
}

// A shown window over the small test form, with a handler on each listed control that adds the
// control's name to `clicks`. The tests send real mouse and key events or change the model, then
// compare `clicks` whole, so a missing, repeated or misordered Click fails.
class FormViewInput : public ::testing::Test {
  protected:
    FormViewInput() : model(testWindow(), testControls()), view(model) {
        for (const char* name : {"left1", "left2", "right1", "right2", "combo", "edit", "check", "label"}) {
            // `name` is captured as a pointer, which stays good after the loop because it points
            // to a string literal.
            model.onClick(name, [this, name] { clicks.emplace_back(name); });
        }
        view.show();
        // EXPECT and not ASSERT, since gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QWidget* face(const char* name) { return view.face(model.id(name)); }
    // The casts give null when the control is of another kind, and the tests use the result
    // unchecked, so pass only names of option buttons here.
    QRadioButton* radio(const char* name) { return qobject_cast<QRadioButton*>(face(name)); }
    QComboBox* combo() { return qobject_cast<QComboBox*>(face("combo")); }

    // On the middle of what is drawn: a button takes clicks only on its box and caption.
    void clickAtCentre(const char* name) {
        QWidget* widget = face(name);
        // A widget with no mask reports an empty region, which has no useful centre, so its whole
        // rectangle is used instead.
        const QRect drawn = widget->mask().isEmpty() ? widget->rect() : widget->mask().boundingRect();
        QTest::mouseClick(widget, Qt::LeftButton, {}, drawn.center());
    }

    // The order matters: `view` is built from `model`, so the model is declared first, and it also
    // outlives the view, as members are destroyed in reverse.
    FormModel model;
    FormView view;
    std::vector<std::string> clicks;
};

// Each change must reach its widget and yet raise nothing, or a handler that sets a text would set
// off further handlers as if the user had acted.
TEST_F(FormViewInput, ChangesFromTheModelRaiseNoClick) {
    model.setText("combo", "beta");
    model.setText("edit", "typed by a handler");
    model.setCaption("label", "new caption");
    model.setCaption("check", "Ticked?");
    model.hide("left");
    model.show("left");
    // Lets events that the changes left in the queue run first, so that a Click raised late would
    // still be caught below.
    QApplication::processEvents();

    EXPECT_EQ(combo()->currentText(), "beta");
    EXPECT_EQ(qobject_cast<QLineEdit*>(face("edit"))->text(), "typed by a handler");
    EXPECT_EQ(qobject_cast<CaptionLabel*>(face("label"))->text(), "new caption");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(face("check"))->text(), "Ticked?");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FormViewInput, PickingFromTheListRaisesOneClickWithTheItem) {
    combo()->showPopup();
    QAbstractItemView* list = combo()->view();
    // The row is clicked by its position on screen, so the list's own window has to be up before
    // visualRect is asked for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex gamma = combo()->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(gamma).center());

    EXPECT_EQ(clicks, std::vector<std::string>{"combo"});
    EXPECT_EQ(model.text("combo"), "gamma");
}

TEST_F(FormViewInput, TypingWritesTheTextAndRaisesNoClickEvenWhenItNamesAnItem) {
    QLineEdit* line = combo()->lineEdit();
    line->setFocus();
    // Ctrl+A selects whatever the line holds, so the typed word replaces it and does not join on
    // to it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, "beta");
    // Qt's own combo box would pick "beta" when the line is left or takes Return.
    QTest::keyClick(line, Qt::Key_Return);
    // Moving the focus away makes the combo box's line lose it, the second moment at which Qt
    // could pick the matching item.
    face("edit")->setFocus();
    QTest::keyClicks(face("edit"), "x");
    QApplication::processEvents();

    EXPECT_EQ(model.text("combo"), "beta");
    EXPECT_EQ(model.text("edit"), "x");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FormViewInput, OptionButtonsStartClearAndSelectingClearsOnlyTheirFrame) {
    for (const char* name : {"left1", "left2", "right1", "right2"}) {
        EXPECT_FALSE(radio(name)->isChecked()) << name;
    }
    // The clicks alternate between the frames: left1, then right2 in the other frame, which must
    // leave left1 alone, then left2, which must clear left1 but leave right2 set.
    clickAtCentre("left1");
    clickAtCentre("right2");
    clickAtCentre("left2");

    EXPECT_FALSE(radio("left1")->isChecked());
    EXPECT_TRUE(radio("left2")->isChecked());
    EXPECT_FALSE(radio("right1")->isChecked());
    EXPECT_TRUE(radio("right2")->isChecked());
    // The model has to follow the button that was cleared as well as the ones clicked: left1 went
    // to 1 and is back at 0.
    EXPECT_EQ(model.value("left1"), 0);
    EXPECT_EQ(model.value("left2"), 1);
    EXPECT_EQ(model.value("right2"), 1);
    // Three clicks, three entries: left1 raises nothing when left2 clears it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"left1", "right2", "left2"}));
}

TEST_F(FormViewInput, ACheckBoxClickWritesItsNewValueThenRaisesClick) {
    std::vector<int> seen;
    // The value is read inside the handler, which is what shows the order. Were Click raised
    // before the value was written, the two clicks would record 0, 1 and not 1, 0. The handler
    // refers to the local `seen`, so it must not run after this test's body.
    model.onClick("check", [this, &seen] { seen.push_back(model.value("check")); });
    clickAtCentre("check");
    clickAtCentre("check");
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(FormViewInput, ALabelClickIsAPressAndAReleaseOnIt) {
    QWidget* label = face("label");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    // A press that ends outside the label is no click, nor is the right button.
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    // The release is sent to the label itself but with a position past its right edge, as Qt does
    // when the mouse is dragged off a pressed widget.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 1));
    QTest::mouseClick(label, Qt::RightButton, {}, label->rect().center());
    // A double click is one Click: its second press comes as a double-click event.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
    // Ends the double click. This second release must not count as another Click.
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    // One entry is from the plain click at the top and one from the whole double click; the
    // dragged press and the right button add none.
    EXPECT_EQ(clicks, (std::vector<std::string>{"label", "label"}));
}

TEST(FormViewFrames, HidingAFrameLeavesItsControlsOwnVisible) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    FormView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* frame = view.placed(model.id({"astral", 0}));
    QWidget* body = view.placed(model.id({"Body", 0}));
    // The rest relies on Qt hiding children along with their parent, which needs the control to be
    // a true child of the frame.
    ASSERT_EQ(body->parentWidget(), frame);

    model.show({"astral", 0});
    EXPECT_TRUE(body->isVisible());
    model.hide({"astral", 0});
    EXPECT_TRUE(frame->isHidden());
    // In Qt isHidden() tells of the widget's own state and isVisible() also needs every ancestor
    // shown. So under a hidden frame the control is neither hidden nor visible, and the model
    // still gives its own setting, true. That is why showing the frame again brings it back
    // without touching it.
    EXPECT_FALSE(body->isHidden());
    EXPECT_FALSE(body->isVisible());
    EXPECT_TRUE(model.visible({"Body", 0}));
    model.show({"astral", 0});
    EXPECT_TRUE(body->isVisible());
}

// Widgets are made as their controls first show, and nothing is made in the background: after the first
// frame an empty card, which draws nothing, and the controls of a hidden panel have none. The card gets its
// widget with its caption, before or after the first frame, and shows it where the table puts it; the
// panel's controls get theirs when the panel shows.
TEST(FormViewMaking, AControlGetsItsWidgetWhenItFirstShows) {
    struct Case {
        const char* what;
        bool captionFirst;
    };
    // Both orders are run on a fresh model and view, as the caption may come while the window is
    // still unshown or when it is already up.
    for (const Case& c : {Case{"caption before the first frame", true}, Case{"first frame first", false}}) {
        SCOPED_TRACE(c.what);
        // The card is visible but has no caption, the title is visible with one, and the option is
        // visible itself but stands in a hidden panel. Only the title has something to draw at the
        // start.
        FormModel model(testWindow(), {{.name = "card",
                                        .kind = ControlKind::Label,
                                        .place = {120, 120, 2400, 600},
                                        .visible = true,
                                        .scrolls = true},
                                       {.name = "title",
                                        .kind = ControlKind::Label,
                                        .place = {120, 960, 2400, 300},
                                        .initial = "Title",
                                        .visible = true},
                                       {.name = "panel",
                                        .kind = ControlKind::Frame,
                                        .place = {2700, 120, 2400, 1200},
                                        .visible = false},
                                       {.name = "option",
                                        .kind = ControlKind::CheckBox,
                                        .container = "panel",
                                        .place = {120, 240, 1800, 255},
                                        .initial = "An option",
                                        .visible = true}});
        FormView view(model);
        // findChild looks by object name among widgets that already exist, so asking does not
        // itself bring one about. The title is there before the window is shown.
        EXPECT_NE(view.findChild<QWidget*>("title"), nullptr);
        EXPECT_EQ(view.findChild<QWidget*>("card"), nullptr);
        if (c.captionFirst) {
            model.setCaption("card", "Flight 6");
            EXPECT_NE(view.findChild<QWidget*>("card"), nullptr);
        }
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Long enough for anything the window would make once its first frame is up.
        QTest::qWait(50);
        // With the caption set first the card must still be there; otherwise the first frame must
        // not have made it.
        EXPECT_EQ(view.findChild<QWidget*>("card") != nullptr, c.captionFirst);
        EXPECT_EQ(view.findChild<QWidget*>("panel"), nullptr);
        EXPECT_EQ(view.findChild<QWidget*>("option"), nullptr);

        // In the first case this repeats the caption the card already has; in the second it is
        // what makes the widget.
        model.setCaption("card", "Flight 6");
        auto* card = view.findChild<QWidget*>("card");
        const auto* label = qobject_cast<const CardLabel*>(card);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Flight 6"));
        // Qt leaves a child added to a window already on screen hidden until it is shown, so a
        // widget made late needs this check.
        EXPECT_TRUE(label->isVisible());
        // The table's {120, 120, 2400, 600} twips divided by 15.
        EXPECT_EQ(card->geometry(), QRect(8, 8, 160, 40));

        // Only the panel is named, yet the option inside it must get its widget too, with its
        // caption, and be visible.
        model.show("panel");
        const auto* option = view.findChild<QAbstractButton*>("option");
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QStringLiteral("An option"));
        EXPECT_TRUE(option->isVisible());
    }
}

// A panel shown for the first time brings its controls, made as it shows; its first frame draws each of
// them once, as it does for a panel made earlier.
TEST(FormViewMaking, ANewPanelDrawsEachOfItsControlsOnce) {
    FormModel model(testWindow(), {{.name = "title",
                                    .kind = ControlKind::Label,
                                    .place = {120, 120, 2400, 300},
                                    .initial = "Title",
                                    .visible = true},
                                   {.name = "panel",
                                    .kind = ControlKind::Frame,
                                    .place = {120, 600, 3600, 1200},
                                    .initial = "Panel",
                                    .visible = false},
                                   {.name = "first",
                                    .kind = ControlKind::CheckBox,
                                    .container = "panel",
                                    .place = {120, 240, 1500, 255},
                                    .initial = "First option",
                                    .visible = true},
                                   {.name = "second",
                                    .kind = ControlKind::CheckBox,
                                    .container = "panel",
                                    .place = {1800, 240, 1500, 255},
                                    .initial = "Second option",
                                    .visible = true}});
    FormView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Lets the window's first painting finish, so that none of it is counted below.
    QTest::qWait(20);

    // Counts paint events by the object name of the widget that receives them.
    struct PaintCounter : QObject {
        std::map<std::string, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++paints[watched->objectName().toStdString()];
            }
            // False passes the event on; true would swallow it and the widget would never be
            // drawn.
            return false;
        }
    } counter;
    // The filter goes on the application because the panel's widgets do not exist yet, so there is
    // nothing of theirs to install it on.
    QApplication::instance()->installEventFilter(&counter);
    model.show("panel");
    // Painting happens in the event loop, not inside show(), so the loop has to run before the
    // counts mean anything. A second, later paint would fall in this time too.
    QTest::qWait(20);
    QApplication::instance()->removeEventFilter(&counter);

    // The whole map is compared, so a repaint of the title fails the test just as a second paint
    // of "first" would. The map is sorted by name and says nothing of the order of painting.
    EXPECT_EQ(counter.paints, (std::map<std::string, int>{{"first", 1}, {"panel", 1}, {"second", 1}}));
}

}  // namespace
}  // namespace chargen::ui
