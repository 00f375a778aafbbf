// A desktop with a large font of its own, and fonts set for whole classes of widgets, leaves every
// control in the font its table gives. Class fonts last as long as the process, so this runs on its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <ostream>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "ui/fonts.h"
#include "ui/form_view.h"

// Readable failures: gtest finds this through the argument's namespace, which for QFont is the global one.
void PrintTo(const QFont& font, std::ostream* out) {
    *out << font.toString().toStdString();
}

namespace chargen::ui {
namespace {

QFont desktopFont(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStretch(QFont::Expanded);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return font;
}

TEST(DesktopFonts, EveryControlKeepsItsTableFontWhateverTheDesktopSets) {
    QApplication::setFont(desktopFont("DejaVu Serif", 20));
    for (const char* widgetClass :
         {"QPushButton", "QCheckBox", "QRadioButton", "QAbstractButton", "QComboBox", "QLineEdit",
          "QGroupBox", "QLabel", "QScrollArea", "QWidget"}) {
        QApplication::setFont(desktopFont("DejaVu Sans Mono", 18), widgetClass);
    }
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    const FormView view(model);
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const Control& c = model.control(id);
        const QFont expected = fontFor(c.font.family.empty() ? model.window().defaultFont : c.font);
        SCOPED_TRACE(model.refText(id));
        EXPECT_EQ(view.face(id)->font(), expected);
        EXPECT_EQ(view.placed(id)->font(), expected);
        if (const auto* combo = qobject_cast<const QComboBox*>(view.face(id))) {
            EXPECT_EQ(combo->lineEdit()->font(), expected);
        }
    }
}

}  // namespace
}  // namespace chargen::ui
