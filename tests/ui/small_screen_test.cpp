// The window on a screen smaller than its layout: small_screen_test WIDTH HEIGHT SCALE runs on an offscreen
// screen of WIDTH x HEIGHT device pixels at QT_SCALE_FACTOR SCALE. The window must open within the screen's
// free area, and every control of every view must be reachable by scrolling the client area.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/form1.h"
#include "tests/forms/fake_platform.h"
#include "ui/form_view.h"
#include "ui/main_window.h"

namespace chargen::ui {
namespace {

class SmallScreen : public ::testing::Test {
  protected:
    SmallScreen() : form(platform), window(form.model()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (const QByteArray picture = qgetenv("SMALL_SCREEN_PICTURE"); !picture.isEmpty()) {
            window.grab().save(QString::fromLocal8Bit(picture));
        }
    }

    QScrollArea* client() const { return qobject_cast<QScrollArea*>(window.centralWidget()); }

    FakePlatform platform;
    Form1 form;
    MainWindow window;
};

TEST_F(SmallScreen, TheWindowOpensWithinTheScreensFreeArea) {
    const QRect available = window.screen()->availableGeometry();
    // The screen in logical pixels: the layout really is larger than it.
    ASSERT_GT(window.view().minimumSize().height(), available.height());
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << "window " << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at "
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << ", screen " << available.width()
        << "x" << available.height();
}

TEST_F(SmallScreen, EveryShownControlOfEveryViewCanBeScrolledIntoSight) {
    QScrollArea* area = client();
    ASSERT_NE(area, nullptr);
    FormModel& model = form.model();
    for (const char* command : {"info", "abilities", "Actions", "mods", "page1", "page2"}) {
        SCOPED_TRACE(command);
        model.userChoose(command);
        QApplication::processEvents();
        for (ControlId id = 0; id < model.controlCount(); ++id) {
            if (!model.isShown(id) || model.control(id).container) {
                continue;
            }
            QWidget* widget = window.view().placed(id);
            area->ensureWidgetVisible(widget, 0, 0);
            QApplication::processEvents();
            const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            // A control larger than the viewport is seen from its top-left corner on.
            const QRect seen = inViewport.intersected(area->viewport()->rect());
            EXPECT_EQ(seen.size(), inViewport.size().boundedTo(area->viewport()->size()))
                << model.refText(id) << " cannot be scrolled wholly into sight";
        }
    }
}

}  // namespace
}  // namespace chargen::ui

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: small_screen_test WIDTH HEIGHT SCALE [gtest options]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // The offscreen platform makes up a screen of the size its configuration file gives.
    const QString config = QDir::temp().filePath(QStringLiteral("small-screen-%1.json").arg(::getpid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
        return 2;
    }
    file.write(QStringLiteral(R"({"screens":[{"name":"small","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", argv[3]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    argv[3] = argv[0];
    argc -= 3;
    argv += 3;
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    QFile::remove(config);
    return status;
}
