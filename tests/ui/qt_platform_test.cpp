// The Qt platform: the boxes, the About window, and printing.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "forms/form1.h"
#include "tests/ui/test_forms.h"
#include "ui/dialog_window.h"
#include "ui/form_view.h"
#include "ui/main_window.h"
#include "ui/print_module.h"
#include "ui/printing.h"
#include "ui/qt_platform.h"

namespace chargen::ui {
namespace {

// Commands go in through the form's model, the form calls on the real Qt platform, and the tests
// read back the widgets that appear. Each test gets a fresh platform, form and window, wired
// together and exposed before its body runs.
class QtPlatformTest : public ::testing::Test {
  protected:
    QtPlatformTest() : form(platform), window(form.model()) {
        platform.setMainWindow(&window);
        window.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function with a
        // value, which a constructor cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The About box once the deletion of a closed one has gone through.
    DialogWindow* aboutAfterEvents() {
        // processEvents alone does not reliably deliver deferred deletions, so they are sent by
        // hand, for every receiver; otherwise the pointer read below could still be that of the
        // closed box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return platform.aboutWindow();
    }

    // The order of these three matters: the form is built on the platform and the window on the
    // form's model, and they are destroyed in reverse.
    QtPlatform platform;
    Form1 form;
    MainWindow window;
};

TEST_F(QtPlatformTest, WithNoPrinterAMessageSaysSoAndTheProgramGoesOn) {
    QSize printed;
    platform.setPrintStep([&printed](const QPixmap& image) {
        printed = image.size();
        return printImage(image, QPrinterInfo());
    });
    testing::MessageBoxCatcher boxes;
    form.model().userChoose("Print");

    EXPECT_EQ(printed, window.view().size());
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"No printer is set up, so the window could not be printed."});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{"Character Creation Program"});
    EXPECT_EQ(boxes.icons, std::vector{QMessageBox::Warning});
    EXPECT_TRUE(window.isVisible());
}

// Printing is a module loaded at the first print; one that cannot be loaded is a print that failed, and
// the program goes on.
TEST_F(QtPlatformTest, PrintingThatCannotBeLoadedSaysThePrinterCouldNotBeStarted) {
    platform.setPrintStep(
        [](const QPixmap& image) { return printThroughModule(image, "libno-such-module.so"); });
    testing::MessageBoxCatcher boxes;
    form.model().userChoose("Print");
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>{"The printer could not be started, so the window was not printed."});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(QtPlatformTest, MessageBoxesCarryTheProgramsTitleAndTheTextAsWritten) {
    testing::MessageBoxCatcher boxes;
    form.model().userChoose("Help");
    ASSERT_EQ(boxes.texts.size(), 1U);
    // The 42 characters are the 39 of the first line, the CR LF pair and the first letter of the
    // next line, so the line break is checked too.
    EXPECT_EQ(boxes.texts[0].substr(0, 42), "To start go to info under the view menu\r\nT");
    EXPECT_EQ(boxes.titles[0], "Character Creation Program");
}

// A refusal warns; Help's text only informs, and says so by its icon.
TEST_F(QtPlatformTest, ARefusalWarnsAndHelpInforms) {
    struct Case {
        const char* command;
        const char* button;  // clicked on the view the command opens, or nullptr
        QMessageBox::Icon icon;
    };
    for (const Case c : {Case{"Actions", "cmdRemove", QMessageBox::Warning},
                         Case{"Help", nullptr, QMessageBox::Information}}) {
        SCOPED_TRACE(c.command);
        testing::MessageBoxCatcher boxes;
        form.model().userChoose(c.command);
        if (c.button != nullptr) {
            form.model().userClick(form.model().id(c.button));
        }
        ASSERT_EQ(boxes.icons.size(), 1U);
        EXPECT_EQ(boxes.icons[0], c.icon);
    }
}

// Some platforms activate no window once a box in front of the main window goes (offscreen does not); the
// main window takes the keys back itself, so its shortcuts work at once, also after a list was open.
TEST_F(QtPlatformTest, TheMainWindowHasTheKeysAgainOnceABoxGoes) {
    struct Case {
        const char* command;
        // True for the command whose box is a DialogWindow, which the catcher passes over and
        // which must be closed by a key.
        bool about;
    };
    form.model().userChoose("info");
    for (const Case c : {Case{"Help", false}, Case{"About", true}}) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.command;
        {
            // The inner scope ends the catcher, and with it the timer, before focus is looked at.
            testing::MessageBoxCatcher boxes;
            form.model().userChoose(c.command);
        }
        if (c.about) {
            DialogWindow* about = platform.aboutWindow();
            ASSERT_NE(about, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(about));
            QTest::keyClick(about, Qt::Key_Escape);
        }
        // The event loop runs between two actions of the user.
        QApplication::processEvents();
        auto* combo = qobject_cast<QComboBox*>(window.view().face(form.model().id("cmbeye")));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        // A combo box's popup is a top-level window of its own, reached through its list view.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window())) << c.command;
        combo->hidePopup();
        QApplication::processEvents();

        EXPECT_EQ(QApplication::activeWindow(), &window) << c.command;
    }
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtPlatformTest, AnInputBoxTakesAnAnswerLongerThanALineEditsDefaultLimit) {
    // QLineEdit holds 32767 characters by default, so an answer of 40000 would come back cut short
    // if that limit still applied.
    const QString answer(40000, QLatin1Char('7'));
    // Queued beforehand because inputBox returns only once the dialog is done; the timer fires in
    // the dialog's own event loop.
    QTimer::singleShot(0, [&answer] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->setTextValue(answer);
            dialog->accept();
        }
    });
    EXPECT_EQ(platform.inputBox("How many?"), answer.toStdString());
}

struct FitCase {
    QSize image;
    QSize page;
    QRect expected;
};

TEST(Printing, TheImageFillsThePageWithItsProportionsKept) {
    // The tighter side sets the scale and fractions are dropped: 792 x 625 at a width of 4800
    // gives 4800 * 625 / 792 = 3787.8, so 3787, while 100 x 400 is held by the height to 250 x
    // 1000. The image stays at the top left, and an empty one gives an empty rectangle.
    const FitCase cases[] = {
        {{792, 625}, {4800, 6600}, {0, 0, 4800, 3787}},
        {{100, 400}, {1000, 1000}, {0, 0, 250, 1000}},
        {{500, 500}, {300, 200}, {0, 0, 200, 200}},
        {{0, 0}, {300, 200}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitOnPage(c.image, c.page), c.expected) << c.image.width() << "x" << c.image.height();
    }
}

TEST_F(QtPlatformTest, TheAboutBoxIsAFixedCentredDialogWithoutTitleBarButtons) {
    form.model().userChoose("About");
    DialogWindow* about = platform.aboutWindow();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));

    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    // No title hint either: a window manager would put its own buttons on a title bar.
    for (const auto button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint, Qt::WindowTitleHint}) {
        EXPECT_FALSE(flags.testFlag(button));
    }
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(about->minimumSize(), QSize(526, 287));
    EXPECT_EQ(about->maximumSize(), QSize(526, 287));
    const QPoint screenCentre = about->screen()->availableGeometry().center();
    // QRect::center works in whole pixels, so a difference of one is allowed.
    EXPECT_LE((about->frameGeometry().center() - screenCentre).manhattanLength(), 1);

    const auto* logo = qobject_cast<QLabel*>(about->view().face(about->model().id("imgLogo")));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());

    // Asking again while it is open leaves the one box.
    form.model().userChoose("About");
    EXPECT_EQ(platform.aboutWindow(), about);
}

TEST_F(QtPlatformTest, TheAboutBoxClosesOnAKeyBeforeItsControlsSeeIt) {
    form.model().userChoose("About");
    DialogWindow* about = platform.aboutWindow();
    ASSERT_NE(about, nullptr);
    QWidget* label = about->view().face(about->model().id("Label2"));
    // The key goes to a label inside the box, not to the box itself, so the box has to catch it on
    // the way.
    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_EQ(aboutAfterEvents(), nullptr);
}

TEST_F(QtPlatformTest, TheAboutBoxClosesOnAClickOnItsFrameOrAControl) {
    // Each round needs the previous box deleted, which the check at its end makes sure of, so that
    // the command brings up a new one.
    for (const char* name : {"Frame1", "lblVersion", "imgLogo"}) {
        form.model().userChoose("About");
        DialogWindow* about = platform.aboutWindow();
        ASSERT_NE(about, nullptr) << name;
        QWidget* target = about->view().face(about->model().id(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(aboutAfterEvents(), nullptr) << name;
    }
}

TEST_F(QtPlatformTest, QuitWithTheAboutBoxUpEndsTheProgramOnlyWhenTheBoxGoes) {
    // Qt ends the program from its running event loop, so the story is played inside one.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Stays -1 if the inner timer never runs, which the check for 0 below would then report.
    int closedWhileTheBoxWasUp = -1;
    QTimer::singleShot(0, [&] {
        form.model().userChoose("About");
        form.model().userChoose("Quit");
        // The delay gives the event loop time to act on Quit; a program that wrongly ended with
        // the main window would have sent lastWindowClosed by then.
        QTimer::singleShot(50, [&] {
            closedWhileTheBoxWasUp = static_cast<int>(lastClosed.count());
            if (DialogWindow* about = platform.aboutWindow()) {
                QTest::keyClick(about, Qt::Key_Space);
            }
        });
    });
    // If the program never ends by itself, this leaves the loop with 1, so the test fails instead
    // of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closedWhileTheBoxWasUp, 0);
    // One signal in all, and none while the box was up, means it came when the box closed.
    EXPECT_EQ(lastClosed.count(), 1);
}

}  // namespace
}  // namespace chargen::ui
