// Every caption the tables give is drawn whole within its control's box, at whatever scale the process
// runs (CTest runs these at 1, 1.5 and 2), measured with the font each control draws it in. What cannot
// fit shows whole in its tooltip.

#include <gtest/gtest.h>

#include <QTest>

#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <sstream>

#include "forms/form1.h"
#include "forms/splash_form.h"
#include "tests/forms/fake_platform.h"
#include "tests/ui/test_forms.h"
#include "ui/caption_label.h"
#include "ui/card_label.h"
#include "ui/form_view.h"
#include "ui/frame_box.h"
#include "ui/wrapping_button.h"

namespace chargen::ui {
namespace {

QString trimmedRight(QString line) {
    while (line.endsWith(u' ')) {
        line.chop(1);
    }
    return line;
}

// A narrower rendering is drawn as the font at full width, squeezed sideways by its stretch.
QFont fullWidth(QFont font) {
    font.setStretch(QFont::Unstretched);
    return font;
}

qreal squeeze(const QFont& font) {
    return font.stretch() / 100.0;
}

qreal drawnAdvance(const QFont& font, const QString& text) {
    return QFontMetricsF(fullWidth(font)).horizontalAdvance(text) * squeeze(font);
}

// Empty when the label's lines fit, else what sticks out.
std::string labelOverflow(const CaptionLabel& label) {
    const QFont font = label.drawnFont();
    std::ostringstream why;
    if (label.room() > label.width()) {
        why << "room " << label.room() << " wider than the box " << label.width() << "; ";
    }
    for (const QString& line : label.lines()) {
        const qreal wide = drawnAdvance(font, trimmedRight(line));
        if (wide > label.room()) {
            why << '"' << line.toStdString() << "\" is " << wide << " wide in " << label.room() << "; ";
        }
    }
    const int tall = static_cast<int>(label.lines().size()) * QFontMetrics(fullWidth(font)).lineSpacing();
    if (tall > label.height()) {
        why << label.lines().size() << " lines are " << tall << " high in " << label.height();
    }
    return why.str();
}

std::string buttonOverflow(const QAbstractButton& button, const CaptionFit& fit,
                           QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const qreal k = squeeze(fit.font);
    const QRectF squeezedRoom(room.x() / k, room.y(), room.width() / k, room.height());
    const QRectF needed =
        QFontMetricsF(fullWidth(fit.font)).boundingRect(squeezedRoom, fit.flags, button.text());
    const int high = needed.toAlignedRect().height();
    const int wide = qRound((fit.flags & Qt::TextSingleLine) != 0 ? drawnAdvance(fit.font, button.text())
                                                                  : needed.width() * k);
    // A line's box overhangs its glyphs by a pixel at the top and the bottom.
    constexpr int kOverhang = 2;
    if (wide <= room.width() && high <= room.height() + kOverhang) {
        return {};
    }
    std::ostringstream why;
    why << wide << " x " << high << " in " << room.width() << " x " << room.height() << " at stretch "
        << fit.font.stretch();
    return why.str();
}

std::string frameOverflow(const FrameBox& frame) {
    // The caption stands 6 pixels in, with 2 on either side of it.
    const int needed = 6 + frame.fontMetrics().horizontalAdvance(frame.title()) + 4;
    if (needed <= frame.width()) {
        return {};
    }
    return std::to_string(needed) + " wide in " + std::to_string(frame.width());
}

std::string overflow(QWidget* face) {
    if (const auto* label = qobject_cast<const CaptionLabel*>(face)) {
        return labelOverflow(*label);
    }
    if (const auto* box = qobject_cast<const WrappingCheckBox*>(face)) {
        return buttonOverflow(*box, box->captionFit(), QStyle::SE_CheckBoxContents);
    }
    if (const auto* radio = qobject_cast<const WrappingRadioButton*>(face)) {
        return buttonOverflow(*radio, radio->captionFit(), QStyle::SE_RadioButtonContents);
    }
    if (const auto* button = qobject_cast<const WrappingButton*>(face)) {
        return buttonOverflow(*button, button->captionFit(), QStyle::SE_PushButtonContents);
    }
    if (const auto* frame = qobject_cast<const FrameBox*>(face)) {
        return frameOverflow(*frame);
    }
    return "not a captioned widget";
}

void expectEveryCaptionFits(const FormView& view) {
    const FormModel& model = view.model();
    // Every widget first: a label's room depends on the labels laid over it.
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        view.face(id)->ensurePolished();
    }
    int seen = 0;
    for (ControlId id = 0; id < model.controlCount(); ++id) {
        const Control& c = model.control(id);
        // The cards and the sheet scroll.
        if (!hasCaption(c.kind) || c.caption.empty() || qobject_cast<CardLabel*>(view.placed(id))) {
            continue;
        }
        QWidget* face = view.face(id);
        face->ensurePolished();
        EXPECT_EQ(overflow(face), "") << model.refText(id) << " \"" << c.caption << '"';
        EXPECT_TRUE(face->toolTip().isEmpty()) << model.refText(id);
        ++seen;
    }
    ASSERT_GT(seen, 0);
}

TEST(CaptionFit, EveryCaptionOfTheMainWindowFitsItsBox) {
    FakePlatform platform;
    Form1 form(platform);
    const FormView view(form.model());
    expectEveryCaptionFits(view);
}

TEST(CaptionFit, EveryCaptionOfTheAboutBoxFitsItsBox) {
    FakePlatform platform;
    const auto splash = makeSplashForm(platform);
    const FormView view(*splash);
    expectEveryCaptionFits(view);
}

struct OneLineCase {
    const char* name;
    const char* coveredBy;  // a label lying over its right part, or nullptr
};

TEST(CaptionFit, TitlesOfAFigureStayOnOneLineClearOfTheFigure) {
    FakePlatform platform;
    Form1 form(platform);
    FormModel& model = form.model();
    const FormView view(model);
    const OneLineCase cases[] = {
        {"lblcharactercost", nullptr},
        {"lbluseless", nullptr},
        {"lbltotototot", "lbltotal"},
    };
    for (const auto& c : cases) {
        const auto* label = qobject_cast<const CaptionLabel*>(view.face(model.id(c.name)));
        ASSERT_NE(label, nullptr) << c.name;
        // The "=" wrapped alone onto a second line is what this guards against.
        const QStringList lines = label->lines();
        const auto written = std::count_if(lines.begin(), lines.end(),
                                           [](const QString& line) { return !line.trimmed().isEmpty(); });
        EXPECT_EQ(written, 1) << c.name << ": " << label->lines().join(u'|').toStdString() << " in "
                              << label->room() << " at stretch " << label->drawnFont().stretch();
        if (c.coveredBy != nullptr) {
            const QWidget* figure = view.face(model.id(c.coveredBy));
            const QFont font = label->drawnFont();
            const qreal end = label->x() + drawnAdvance(font, trimmedRight(label->lines().value(0)));
            EXPECT_LE(end + drawnAdvance(font, QStringLiteral(" ")), figure->x())
                << c.name << " runs into " << c.coveredBy;
        }
    }
}

class CaptionTips : public ::testing::Test {
  protected:
    // Shown, as the user sees it: a hidden label is fitted, and its tooltip set, when it shows.
    CaptionTips() : model(testing::testWindow(), testing::testControls()), view(model) {
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    FormModel model;
    FormView view;
};

TEST_F(CaptionTips, ACaptionStillCutShowsWholeInItsTooltipAndOnlyThen) {
    const QString tooLong = QStringLiteral(
        "A caption far too long for any of these boxes even drawn as narrow as the font will go, and more");
    for (const char* name : {"check", "left1", "label"}) {
        QWidget* face = view.face(model.id(name));
        model.setCaption(name, tooLong.toStdString());
        EXPECT_EQ(face->toolTip(), tooLong) << name;
        model.setCaption(name, "Short");
        EXPECT_TRUE(face->toolTip().isEmpty()) << name;
    }
}

TEST_F(CaptionTips, AHiddenCaptionGetsItsTooltipAndItsClicksWhenItShows) {
    const QString tooLong = QStringLiteral(
        "A caption far too long for any of these boxes even drawn as narrow as the font will go, and more");
    for (const char* name : {"check", "left1", "label"}) {
        SCOPED_TRACE(name);
        QWidget* face = view.face(model.id(name));
        model.hide(name);
        model.setCaption(name, tooLong.toStdString());
        // Asked for while hidden, the fit is worked out there and then.
        if (const auto* box = qobject_cast<const WrappingCheckBox*>(face)) {
            EXPECT_TRUE(box->captionFit().cut);
        } else if (const auto* radio = qobject_cast<const WrappingRadioButton*>(face)) {
            EXPECT_TRUE(radio->captionFit().cut);
        }
        model.show(name);
        EXPECT_EQ(face->toolTip(), tooLong);
        if (qobject_cast<const QAbstractButton*>(face) != nullptr) {
            // The clicks are limited to the box and the caption as drawn.
            EXPECT_FALSE(face->mask().isEmpty());
            EXPECT_NE(face->mask().boundingRect(), face->rect());
        }
        model.hide(name);
        model.setCaption(name, "Short");
        model.show(name);
        EXPECT_TRUE(face->toolTip().isEmpty());
    }
}

}  // namespace
}  // namespace chargen::ui
