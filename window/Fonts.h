#pragma once
// The window's Song fonts. Sizes are given in points of a 96 dpi screen and asked for in
// pixels, so the text fits its pixel layout whatever DPI the desktop reports.

#include <QFont>

namespace Fonts {

inline constexpr double kWindowPoints = 12;
inline constexpr double kInstructionsPoints = 10.5;
inline constexpr double kCreditsPoints = 9;

constexpr int PixelsOf(double points)
{
    return static_cast<int>(points * 96 / 72 + 0.5);
}

// "宋体" first, then Song faces under other names, then any Simplified Chinese face.
QFont Song(double points);

}  // namespace Fonts
