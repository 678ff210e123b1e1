#pragma once
// What assistive technology calls the two drawing areas (UTF-8). The labels need no names of
// their own: a label is known by its text. What the game says as it goes is in SpokenTexts.h.

namespace AccessibleNames {

inline constexpr char kGameArea[] = "游戏区";
inline constexpr char kNextArea[] = "下一个方块";

}  // namespace AccessibleNames
