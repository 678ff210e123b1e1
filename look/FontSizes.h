#pragma once
// The Song face's sizes in the window, in points of a 96 dpi screen. Front ends ask for them in
// pixels, so the text fits its pixel layout whatever DPI the desktop reports.

namespace FontSizes {

inline constexpr double kWindowPoints = 12;  // every control without a size of its own
inline constexpr double kInstructionsPoints = 10.5;
inline constexpr double kCreditsPoints = 9;

// A font's pixel size on a screen of dpi, to the nearest.
constexpr int PixelsAt(double points, int dpi)
{
    return static_cast<int>(points * dpi / 72 + 0.5);
}

// Pixels at 96 dpi: the units the window is laid out in.
constexpr int PixelsOf(double points)
{
    return PixelsAt(points, 96);
}

}  // namespace FontSizes
