// What assistive technology reads of the window: every shown control of every view is found in the
// accessible tree by its role and a readable name.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "ui/accessibility.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

// With no default case, a compiler can warn when a new kind is left out; such a kind ends at
// NoRole and fails the comparison with a real control's role.
QAccessible::Role roleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return QAccessible::StaticText;
        case ControlKind::TextBox:
            return QAccessible::EditableText;
        case ControlKind::ComboBox:
            return QAccessible::ComboBox;
        case ControlKind::CheckBox:
            return QAccessible::CheckBox;
        case ControlKind::OptionButton:
            return QAccessible::RadioButton;
        case ControlKind::CommandButton:
            return QAccessible::Button;
        case ControlKind::Frame:
            return QAccessible::Grouping;
        case ControlKind::Image:
            return QAccessible::Graphic;
    }
    return QAccessible::NoRole;
}

// The name a screen reader speaks: a combo box's own name is its current text on Linux, so it is the
// name of the label that labels it.
QString spokenName(QAccessibleInterface* iface) {
    // A combo box with no label gives an empty name, which fails the tests, rather than falling
    // back on its current text.
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
}

// Walks the tree depth first, adding each visible node before its children. An invisible node is
// left out, but its children are still visited and judged by their own state.
void collect(QAccessibleInterface* iface, std::vector<std::pair<QAccessible::Role, QString>>& out) {
    if (iface == nullptr) {
        return;
    }
    if (!iface->state().invisible) {
        out.emplace_back(iface->role(), spokenName(iface));
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        collect(iface->child(i), out);
    }
}

class AccessibilityTest : public ::testing::Test {
  protected:
    // Members are built in the order declared: the form needs the platform, and the window needs
    // the form's model. A constructor cannot use the ASSERT macros, which return, so a window that
    // is not exposed is reported by EXPECT.
    AccessibilityTest() : form(platform), window(form.model()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Splits a written reference such as actionbox(3) into name and index to find the control. The
    // parse result is used unchecked, so ref must be one that parses.
    QAccessibleInterface* of(const char* ref) {
        const auto parsed = *parseRef(ref);
        return QAccessible::queryAccessibleInterface(
            window.view().face(form.model().id(Ref{parsed.name, parsed.index})));
    }

    FakePlatform platform;
    Form1 form;
    MainWindow window;
};

TEST_F(AccessibilityTest, EveryShownControlOfEveryViewIsFoundByItsRoleAndName) {
    FormModel& model = form.model();
    // The start state, each view, and the two editors that open inside the Actions and Modifiers views.
    const std::vector<std::vector<const char*>> steps = {
        {},
        {"info"},
        {"abilities"},
        {"Actions"},
        {"Actions", "cmdAdd"},
        {"mods"},
        {"mods", "cmdAddMod"},
        {"page1"},
        {"page2"},
    };
    // The steps run on one model, each starting from where the one before left off, so the view is
    // chosen before its button is clicked.
    for (const auto& step : steps) {
        std::string where = "start";
        if (!step.empty()) {
            model.userChoose(step[0]);
            where = step[0];
        }
        if (step.size() > 1) {
            model.userClick(model.id(step[1]));
            where += std::string(", ") + step[1];
        }
        std::vector<ControlId> shown;
        for (ControlId id = 0; id < model.controlCount(); ++id) {
            if (model.isShown(id)) {
                // The face is asked for before the tree is read, so anything its first request
                // sets up is in place when collect runs.
                window.view().face(id);
                shown.push_back(id);
            }
        }
        QApplication::processEvents();
        std::vector<std::pair<QAccessible::Role, QString>> tree;
        collect(QAccessible::queryAccessibleInterface(&window), tree);
        // Without this, a step that showed nothing would pass, as the loop below would have no
        // turns.
        ASSERT_FALSE(shown.empty()) << where;

        for (ControlId id : shown) {
            const Control& c = model.control(id);
            const std::string ref = model.refText(id);
            SCOPED_TRACE(where + ": " + ref);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.view().face(id));
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), roleOf(c.kind));
            const QString name = spokenName(iface);
            EXPECT_FALSE(name.trimmed().isEmpty());
            // A name equal to the control's reference, such as lbltotal, is not blank but tells a
            // listener nothing.
            EXPECT_NE(name, QString::fromStdString(ref));
            // Named by the table, or else by the caption it shows.
            if (const QString given = accessibleNameFor(model, id); !given.isEmpty()) {
                EXPECT_EQ(name, given);
            } else {
                ASSERT_TRUE(hasCaption(c.kind));
                // simplified() trims the caption and turns each run of white space into one space,
                // so a caption broken over two lines is expected as one.
                EXPECT_EQ(name, QString::fromStdString(c.caption).simplified());
            }
            // The interface above was asked of the widget directly; this shows that a walk down
            // from the window reaches the same role and name.
            const std::pair<QAccessible::Role, QString> entry{roleOf(c.kind), name};
            EXPECT_NE(std::find(tree.begin(), tree.end(), entry), tree.end()) << "not in the window's tree";
        }
    }
}

struct NameCase {
    const char* ref;
    const char* view;
    const char* name;
};

TEST_F(AccessibilityTest, FieldsAndCaptionlessLabelsCarryReadableNames) {
    const NameCase cases[] = {
        {"txtname", "info", "Character's name"},         {"cmbfeet", "info", "Height in feet"},
        {"cmbstrength1", "abilities", "Strength level"}, {"lbltotal", "info", "Total cost"},
        {"actionbox(3)", "Actions", "Action card 3"},    {"ChallengeBox(5)", "page2", "Challenge card 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        form.model().userChoose(c.view);
        EXPECT_EQ(spokenName(of(c.ref)), QString::fromLatin1(c.name));
    }
}

TEST_F(AccessibilityTest, AComboBoxKeepsItsNameWhateverItShowsAndItsEditLineIsNamedToo) {
    form.model().userChoose("info");
    auto* combo = qobject_cast<QComboBox*>(window.view().face(form.model().id("cmbeye")));
    ASSERT_NE(combo, nullptr);
    // The pick makes the shown text differ from the name: a name taken from the current text would
    // read Green here.
    form.model().userPick(form.model().id("cmbeye"), "Green");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
    EXPECT_EQ(iface->text(QAccessible::Value), "Green");
    EXPECT_EQ(spokenName(iface), "Eye color");
    // The edit line is a widget with its own accessible interface, so the combo box's name does
    // not cover it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name), "Eye color");
}

TEST_F(AccessibilityTest, ALabelNamedByTheTableReadsOutWhatItShows) {
    // The new caption must turn up as the description and leave the name alone, so that both the
    // meaning and the number can be read.
    form.model().setCaption("lbltotal", "125");
    QAccessibleInterface* total = of("lbltotal");
    EXPECT_EQ(total->text(QAccessible::Name), "Total cost");
    EXPECT_EQ(total->text(QAccessible::Description), "125");
}

}  // namespace
}  // namespace chargen::ui
