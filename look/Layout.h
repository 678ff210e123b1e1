#pragma once
// Where everything sits in the window, in pixels of a 96 dpi screen, relative to the top-left
// corner of the client area (left, top, width, height).

#include "look/Geometry.h"

namespace Layout {

inline constexpr Size kClientSize{358, 433};

inline constexpr Rect kNextArea{248, 32, 97, 97};
inline constexpr Rect kGameArea{16, 8, 213, 412};
inline constexpr Rect kLabel2{240, 392, 114, 12};  // the box the credits text must fit
inline constexpr Rect kLabel1{240, 304, 113, 113};
inline constexpr Rect kLabStartLine{248, 232, 105, 17};
inline constexpr Rect kLabSpeed{248, 200, 105, 17};
inline constexpr Rect kLabline{248, 168, 105, 17};
inline constexpr Rect kLabscore{248, 136, 113, 17};
inline constexpr Rect kLabNext{248, 8, 81, 17};

// The sunken border of both drawing areas; what is inside it is the area's own surface.
inline constexpr int kAreaBorder = 2;

// The surface inside an area's border, in the area's units (one unit per 96 dpi pixel).
constexpr Rect SurfaceOf(const Rect& area)
{
    return {kAreaBorder, kAreaBorder, area.width - 2 * kAreaBorder, area.height - 2 * kAreaBorder};
}

}  // namespace Layout
