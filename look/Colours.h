#pragma once
// The colours of the window, its labels and the drawing.

#include <array>

#include "look/Rgb.h"

namespace Colours {

inline constexpr Rgb kWindowBack{224, 224, 224};
inline constexpr Rgb kAreaBack{192, 192, 255};  // also an empty or erased cell

inline constexpr Rgb kScoreText{255, 0, 0};
inline constexpr Rgb kLineText{0, 0, 255};
inline constexpr Rgb kSpeedText{0, 128, 0};
inline constexpr Rgb kNextText{0, 0, 192};
inline constexpr Rgb kInstructionsText{255, 0, 0};
inline constexpr Rgb kCreditsText{0, 0, 255};

inline constexpr Rgb kBlockEdge{0, 0, 0};

// The 16 colours of the classic PC text modes; a block uses entries 7, 8 and BlockColor.
inline constexpr std::array<Rgb, 16> kTextModePalette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};
inline constexpr int kBlockSecondEdge = 8;
inline constexpr int kBlockThirdEdge = 7;
// The face colour the window sets as BlockColor when it loads.
inline constexpr int kBlockFace = 9;

}  // namespace Colours
