#include "window/Fonts.h"

#include <QStringList>

namespace Fonts {

QFont Song(double points)
{
    QFont font;
    font.setFamilies({
        QStringLiteral("宋体"),
        QStringLiteral("SimSun"),
        QStringLiteral("NSimSun"),
        QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Source Han Serif SC"),
        QStringLiteral("AR PL UMing CN"),
        QStringLiteral("AR PL SungtiL GB"),
        QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Droid Sans Fallback"),
    });
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(PixelsOf(points));
    return font;
}

}  // namespace Fonts
