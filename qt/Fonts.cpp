#include "qt/Fonts.h"

#include <QApplication>
#include <QFontInfo>

#include "qt/SongFace.h"

namespace Fonts {

QStringList SongFamilies()
{
    return {SongFace::Family()};
}

QFont Song(double points)
{
    QFont font;
    font.setFamilies(SongFamilies());
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(PixelsOf(points));
    return font;
}

QFont WithSongBehind(const QFont& desktop)
{
    QStringList families = desktop.families();
    if (families.isEmpty())
        families.append(desktop.family());
    // A desktop family is often a generic name ("Sans Serif") that only the fallback for a
    // lone family resolves; in a list it would be passed over, so the face it stands for
    // comes next.
    QStringList behind = {QFontInfo(desktop).family()};
    behind += SongFamilies();
    for (const QString& family : behind) {
        if (!families.contains(family))
            families.append(family);
    }
    QFont font = desktop;
    font.setFamilies(families);
    return font;
}

void PutSongBehindDesktopFonts()
{
    // By class, so that each keeps whatever the desktop gives that class.
    for (const char* className : {"QMenuBar", "QMenu", "QMessageBox"}) {
        const QFont desktop = QApplication::font(className);
        const QFont font = WithSongBehind(desktop);
        if (font != desktop)
            QApplication::setFont(font, className);
    }
}

}  // namespace Fonts
