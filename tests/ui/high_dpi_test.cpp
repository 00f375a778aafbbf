// At a scale factor of 2 the window is drawn twice as large, with the same layout: render-views is run
// at both scales and each view's picture compared.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/build_paths.h"

namespace {

bool render(const QString& dir, const char* scale) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    child.setProcessEnvironment(env);
    child.start(QString::fromUtf8(chargen::test::paths::kRenderViews), {dir});
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

TEST(HighDpi, AtScaleTwoEveryViewIsDrawnTwiceAsLargeWithTheSameLayout) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString one = dir.filePath(QStringLiteral("1"));
    const QString two = dir.filePath(QStringLiteral("2"));
    ASSERT_TRUE(render(one, "1"));
    ASSERT_TRUE(render(two, "2"));
    const QStringList views = QDir(one).entryList({QStringLiteral("view-*.png")});
    ASSERT_TRUE(views.contains(QStringLiteral("view-actions.png"))) << views.join(u' ').toStdString();
    for (const QString& view : views) {
        SCOPED_TRACE(view.toStdString());
        const QImage small(QDir(one).filePath(view));
        QImage large(QDir(two).filePath(view));
        ASSERT_FALSE(small.isNull());
        ASSERT_FALSE(large.isNull());
        EXPECT_EQ(large.size(), small.size() * 2);
        // The same layout: shrunk back, the large picture differs from the small one only in how fine
        // the text and edges are drawn.
        const QImage back = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        const QImage base = small.convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < base.height(); ++y) {
            for (int x = 0; x < base.width(); ++x) {
                difference += std::abs(qGray(base.pixel(x, y)) - qGray(back.pixel(x, y)));
            }
        }
        const double mean = double(difference) / (double(base.width()) * base.height());
        EXPECT_LT(mean, 6.0) << "mean grey difference " << mean;
    }
}

}  // namespace
