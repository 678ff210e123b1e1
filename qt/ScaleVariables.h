#pragma once
// Qt's scaling variables, read once as the application object starts. A factor that is no
// number or far out of range gives no window at all (0, nan), one of 4 pixels (0.01) or one of
// 32,767 pixels and gigabytes (100); each such variable is unset first, with one line on
// stderr, and the window starts as without it.

#include <string>
#include <string_view>
#include <vector>

// Beyond these the window is smaller than its smallest text or larger than any screen.
inline constexpr double SmallestScale = 0.5;
inline constexpr double LargestScale = 8;
// QT_FONT_DPI scales as DPI / 96.
inline constexpr double StandardDpi = 96;

// A plain decimal number (no inf, nan, hex) from SmallestScale to LargestScale.
bool UsableScale(std::string_view text);
// QT_SCREEN_SCALE_FACTORS: "2;1.5" or "HDMI-1=2;DP-1=1", each factor usable.
bool UsableScreenScales(std::string_view list);
// QT_FONT_DPI: a DPI that scales by a usable factor.
bool UsableFontDpi(std::string_view text);

// Unsets each of Qt's scaling variables that holds what the window cannot use, and returns
// the line that says so for each.
std::vector<std::string> DropUnusableScales();
