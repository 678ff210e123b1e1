// The Qt window's pictures for a fixed clock, for scripts/windowscheck to compare with the
// Windows program's: both areas' surfaces and the whole client area, before and after Start,
// as 8-bit RGB, top row first. Usage: surfaces_dump SEED PREFIX

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "rules/Random.h"
#include "qt/Block1.h"
#include "qt/AreaWidget.h"

namespace {

std::uint64_t seed = 0;

std::uint64_t Seed()
{
    return seed;
}

bool Write(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int y = 0; y < rgb.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return true;
}

bool WriteAll(Block1& window, const QString& prefix, const char* when)
{
    QApplication::processEvents();
    bool ok = true;
    for (const char* name : {"GameArea", "NextArea"}) {
        const auto* area = window.findChild<AreaWidget*>(QString::fromUtf8(name));
        ok = ok && area && Write(area->Image(), QStringLiteral("%1-%2-%3.rgb").arg(prefix, when, name));
    }
    return ok && Write(window.centralWidget()->grab().toImage(), QStringLiteral("%1-%2-client.rgb").arg(prefix, when));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: surfaces_dump SEED PREFIX\n");
        return 2;
    }
    seed = std::strtoull(argv[1], nullptr, 10);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    ClockRandom random(Seed);
    Block1 window(random);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    bool ok = WriteAll(window, prefix, "before");
    window.findChild<QAction*>(QStringLiteral("start"))->trigger();
    ok = ok && WriteAll(window, prefix, "after");
    return ok ? 0 : 1;
}
