// The icon files a launcher shows are the picture the running window draws for itself.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

#include "qt/AppIcon.h"

namespace {

std::string Hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toStdString();
}

// Every pixel opaque and equal to the window's picture at that size.
testing::AssertionResult IsWindowPicture(const QImage& image, int size)
{
    if (image.isNull())
        return testing::AssertionFailure() << "no image";
    if (image.size() != QSize(size, size))
        return testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
    const QImage expected = AppIcon::Picture(size);
    const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The window's picture is RGB32, so its alpha is 0xff everywhere.
            const QRgb got = actual.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            if (got != want)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(got)
                                                   << ", the window's is " << Hex(want);
        }
    }
    return testing::AssertionSuccess();
}

class IconFile : public testing::TestWithParam<int> {};

TEST_P(IconFile, GeneratedPngIsTheWindowPicture)
{
    const int size = GetParam();
    const QString path = QStringLiteral(MORVEK_ICON_DIR "/%1x%1/apps/" MORVEK_APP_ID ".png").arg(size);
    EXPECT_TRUE(IsWindowPicture(QImage(path, "PNG"), size)) << path.toStdString();
}

// librsvg is what GTK and most launchers draw SVG icons with.
TEST_P(IconFile, SvgDrawsTheWindowPicture)
{
    const QString rsvg = QStringLiteral(MORVEK_RSVG_CONVERT);
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    const int size = GetParam();
    QProcess render;
    render.start(rsvg, {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
                        QStringLiteral(MORVEK_SVG)});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    EXPECT_TRUE(IsWindowPicture(QImage::fromData(render.readAllStandardOutput(), "PNG"), size));
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, IconFile, testing::Values(16, 32, 48, 64, 128, 256));

}  // namespace
