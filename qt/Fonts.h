#pragma once
// The window's Song fonts. Sizes are given in points of a 96 dpi screen and asked for in
// pixels, so the text fits its pixel layout whatever DPI the desktop reports.

#include <QFont>
#include <QStringList>

#include "look/FontSizes.h"

namespace Fonts {

using FontSizes::kCreditsPoints;
using FontSizes::kInstructionsPoints;
using FontSizes::kWindowPoints;
using FontSizes::PixelsOf;

// "宋体": the program's own Song face, which has every character of its texts.
QStringList SongFamilies();
QFont Song(double points);

// The desktop's font as it is, with the Song face behind it for the characters it lacks.
QFont WithSongBehind(const QFont& desktop);

// The controls that keep the desktop's fonts (menu bar, menus, message boxes) get the Song
// face behind them: a Western desktop font has no Chinese, and what Qt would fall back to
// by itself is left to chance.
void PutSongBehindDesktopFonts();

}  // namespace Fonts
