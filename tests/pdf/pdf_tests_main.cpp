// The export needs a QGuiApplication and nothing more; the offscreen platform keeps it off the display,
// also when gtest_discover_tests lists the tests at build time. The font substitutions are left to the
// export itself, which must not rely on a window having installed them.

#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
