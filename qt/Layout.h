#pragma once
// Where everything sits in the window, in pixels of a 96 dpi screen, relative to the top-left
// corner of the client area (left, top, width, height).

#include <QRect>
#include <QSize>

namespace Layout {

inline constexpr QSize kClientSize{358, 433};

inline constexpr QRect kNextArea{248, 32, 97, 97};
inline constexpr QRect kGameArea{16, 8, 213, 412};
inline constexpr QRect kLabel2{240, 392, 114, 12};  // the box the credits text must fit
inline constexpr QRect kLabel1{240, 304, 113, 113};
inline constexpr QRect kLabStartLine{248, 232, 105, 17};
inline constexpr QRect kLabSpeed{248, 200, 105, 17};
inline constexpr QRect kLabline{248, 168, 105, 17};
inline constexpr QRect kLabscore{248, 136, 113, 17};
inline constexpr QRect kLabNext{248, 8, 81, 17};

// The sunken border of both drawing areas; what is inside it is the area's own surface.
inline constexpr int kAreaBorder = 2;

}  // namespace Layout
