// The window by keyboard alone: Tab walks the shown controls in the order of their tables, Space presses
// every button, and the menu shortcuts work whichever view is up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

// The views by their menu commands, and the two editors that open inside them.
struct View {
    const char* command;
    const char* opener = nullptr;
};
const View kViews[] = {{"info"}, {"abilities"},         {"Actions"}, {"Actions", "cmdAdd"},
                       {"mods"}, {"mods", "cmdAddMod"}, {"page1"},   {"page2"}};

std::string nameOf(const View& view) {
    return view.opener != nullptr ? std::string(view.command) + ", " + view.opener : view.command;
}

class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() : form(platform), window(form.model()) {
        // Widgets are made in whatever order handlers show their controls; here last to first, the order
        // furthest from the tables'. Tab must still follow the tables.
        for (ControlId id = model().controlCount() - 1; id >= 0; --id) {
            window.view().face(id);
        }
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    FormModel& model() { return form.model(); }

    void open(const View& view) {
        model().userChoose(view.command);
        if (view.opener != nullptr) {
            model().userClick(model().id(view.opener));
        }
        QApplication::processEvents();
    }

    // The control whose widget (or a part of it, such as a combo box's edit line) has the focus.
    std::optional<ControlId> focused() const {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &window; w = w->parentWidget()) {
            if (auto id = window.view().controlOf(w)) {
                return id;
            }
        }
        return std::nullopt;
    }

    // The shown controls that take the keyboard's focus, in table order.
    std::vector<ControlId> tabStops() const {
        std::vector<ControlId> stops;
        for (ControlId id = 0; id < form.model().controlCount(); ++id) {
            QWidget* placed = window.view().placed(id);
            QWidget* face = window.view().face(id);
            const bool takesTab = ((face->focusPolicy() | placed->focusPolicy()) & Qt::TabFocus) != 0;
            if (form.model().isShown(id) && takesTab) {
                stops.push_back(id);
            }
        }
        return stops;
    }

    // The widget that Tab stops at for the control: the field, button or card, or the box of a label.
    QWidget* stop(ControlId id) const {
        QWidget* face = window.view().face(id);
        return (face->focusPolicy() & Qt::TabFocus) != 0 ? face : window.view().placed(id);
    }

    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // An action in slot 1, so its card has something to show and takes the focus.
    void buyAnAction() {
        model().userChoose("Actions");
        model().userClick(model().id("cmdAdd"));
        model().userPick(model().id({"action", 0}), "Acrobatics");
        model().userPick(model().id("cmbLevel"), "5");
        model().userClick(model().id("Compile"));
        model().userClick(model().id("cmdOK"));
        QApplication::processEvents();
    }

    FakePlatform platform;
    Form1 form;
    MainWindow window;
};

TEST_F(KeyboardTest, TabVisitsTheShownControlsOfEachViewInTableOrder) {
    buyAnAction();
    for (const View& view : kViews) {
        SCOPED_TRACE(nameOf(view));
        open(view);
        const std::vector<ControlId> stops = tabStops();
        ASSERT_FALSE(stops.empty());
        stop(stops.front())->setFocus(Qt::TabFocusReason);
        std::vector<ControlId> visited;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const auto id = focused();
            ASSERT_TRUE(id) << "the focus left the controls after " << visited.size() << " stops";
            visited.push_back(*id);
            tab();
        }
        std::vector<std::string> expected;
        std::vector<std::string> got;
        expected.reserve(stops.size());
        for (ControlId id : stops) {
            expected.push_back(model().refText(id));
        }
        got.reserve(visited.size());
        for (ControlId id : visited) {
            got.push_back(model().refText(id));
        }
        EXPECT_EQ(got, expected);
    }
}

// A fresh window for each view: the buttons' handlers are swapped for counters there.
class KeyboardViewTest : public KeyboardTest, public ::testing::WithParamInterface<View> {};

TEST_P(KeyboardViewTest, EveryShownButtonIsReachedByTabAndPressedBySpace) {
    open(GetParam());
    const std::vector<ControlId> stops = tabStops();
    std::map<ControlId, int> clicks;
    for (ControlId button = 0; button < model().controlCount(); ++button) {
        const Control& c = model().control(button);
        if (c.kind != ControlKind::CommandButton || !model().isShown(button)) {
            continue;
        }
        SCOPED_TRACE(model().refText(button));
        // Counted instead of handled, so a press leaves the view as it is for the next button.
        model().onClick(Ref{c.name, c.index}, [&clicks, button] { ++clicks[button]; });
        stop(stops.front())->setFocus(Qt::TabFocusReason);
        for (std::size_t i = 0; i < stops.size() && focused() != button; ++i) {
            tab();
        }
        ASSERT_EQ(focused(), button) << "Tab never reached it";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(clicks[button], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, KeyboardViewTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<View>& row) {
                             std::string name = nameOf(row.param);
                             std::erase_if(name, [](char ch) { return ch == ',' || ch == ' '; });
                             return name;
                         });

TEST_F(KeyboardTest, AnEmptyCardIsNoTabStopAndAFilledOneIs) {
    buyAnAction();
    for (const char* command : {"Actions", "page2"}) {
        SCOPED_TRACE(command);
        open({command});
        const std::vector<ControlId> stops = tabStops();
        for (int slot = 1; slot <= 9; ++slot) {
            const bool stopsThere =
                std::find(stops.begin(), stops.end(), model().id({"actionbox", slot})) != stops.end();
            EXPECT_EQ(stopsThere, slot == 1) << "actionbox(" << slot << ")";
        }
    }
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButton) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        int clicks = 0;
        model().onClick("cmdAdd", [&clicks] { ++clicks; });
        open({"Actions"});
        QWidget* add = window.view().face(model().id("cmdAdd"));
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, static_cast<Qt::Key>(key));
        EXPECT_EQ(clicks, 1) << key;
    }
}

// A command that hides the focused button hands the focus to what it brought up, not to the first field
// of the window.
TEST_F(KeyboardTest, TheFocusGoesToWhatTheCommandShowedWhenItsButtonIsHidden) {
    open({"info"});
    QWidget* add = window.view().face(model().id("cmdaddChal"));
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Space);
    ASSERT_FALSE(add->isVisible()) << "Add Challenges no longer hides itself; this test needs another button";
    EXPECT_EQ(focused(), model().id("cmbChallenge1"));
}

TEST_F(KeyboardTest, TheMenusAndTheirCommandsHaveMnemonicsAndReadAsWritten) {
    std::set<QChar> menuKeys;
    for (const MenuSpec& menuSpec : model().menus()) {
        SCOPED_TRACE(menuSpec.caption);
        QMenu* menu = window.commandMenu(menuSpec.commands.front().name);
        ASSERT_NE(menu, nullptr);
        const QString title = menu->title();
        const QKeySequence key = QKeySequence::mnemonic(title);
        EXPECT_FALSE(key.isEmpty()) << title.toStdString();
        EXPECT_TRUE(menuKeys.insert(title[title.indexOf('&') + 1].toLower()).second) << "taken twice";
        EXPECT_EQ(QString(title).remove('&').toStdString(), menuSpec.caption);
        std::set<QChar> commandKeys;
        for (const MenuCommandSpec& command : menuSpec.commands) {
            const QString text = window.commandAction(command.name)->text();
            EXPECT_FALSE(QKeySequence::mnemonic(text).isEmpty()) << text.toStdString();
            EXPECT_TRUE(commandKeys.insert(text[text.indexOf('&') + 1].toLower()).second)
                << text.toStdString();
            EXPECT_EQ(QString(text).remove('&').toStdString(), command.caption);
        }
    }
}

TEST_F(KeyboardTest, AltAndAMenusLetterOpensIt) {
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QMenu* view = window.commandMenu("info");
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
    // The letter of "Actions" in the open menu chooses it.
    const QString actions = window.commandAction("Actions")->text();
    const QChar letter = actions[actions.indexOf('&') + 1];
    QTest::keyClick(view, static_cast<Qt::Key>(letter.toUpper().unicode()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return model().isShown(model().id("cmdAdd")); }, 2000));
}

// The style is given no caption to draw, so it would frame none: the focus must still be seen.
TEST_F(KeyboardTest, AFocusedCheckBoxOrOptionButtonShowsItsFocus) {
    open({"abilities"});
    for (const char* name : {"chkint1", "chkspeed1"}) {
        SCOPED_TRACE(name);
        const ControlId id = model().id(name);
        QWidget* box = window.view().face(id);
        const std::vector<ControlId> stops = tabStops();
        const auto at = std::find(stops.begin(), stops.end(), id);
        ASSERT_NE(at, stops.end());
        ASSERT_NE(at, stops.begin());
        // Reached by Tab, as a keyboard user does: styles frame the focus only after keyboard use.
        stop(*(at - 1))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage without = box->grab().toImage();
        tab();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        const QImage with = box->grab().toImage();
        if (const QByteArray dir = qgetenv("FOCUS_PICTURES"); !dir.isEmpty()) {
            with.save(QString::fromLocal8Bit(dir) + QStringLiteral("/focus-%1.png").arg(QLatin1String(name)));
        }
        // Around the caption, not only on the box: the box alone is too small a mark to find at a glance.
        QStyleOptionButton option;
        option.initFrom(box);
        const int captionFrom =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
        const QRect caption(captionFrom, 0, box->width() - captionFrom, box->height());
        EXPECT_NE(with.copy(caption), without.copy(caption));
    }
}

TEST_F(KeyboardTest, TheMenuShortcutsWorkFromEveryView) {
    std::map<std::string, int> chosen;
    for (const char* command : {"New", "Print", "Quit"}) {
        model().onMenu(command, [&chosen, command] { ++chosen[command]; });
    }
    int views = 0;
    for (const View& view : kViews) {
        SCOPED_TRACE(nameOf(view));
        open(view);
        ++views;
        QTest::keyClick(&window, Qt::Key_F2);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(chosen["New"], views);
        EXPECT_EQ(chosen["Print"], views);
        EXPECT_EQ(chosen["Quit"], views);
    }
}

}  // namespace
}  // namespace chargen::ui
