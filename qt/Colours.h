#pragma once
// The colours of the window, its labels and the drawing.

#include <QRgb>
#include <array>

namespace Colours {

inline constexpr QRgb kWindowBack = qRgb(224, 224, 224);
inline constexpr QRgb kAreaBack = qRgb(192, 192, 255);  // also an empty or erased cell

inline constexpr QRgb kScoreText = qRgb(255, 0, 0);
inline constexpr QRgb kLineText = qRgb(0, 0, 255);
inline constexpr QRgb kSpeedText = qRgb(0, 128, 0);
inline constexpr QRgb kNextText = qRgb(0, 0, 192);
inline constexpr QRgb kInstructionsText = qRgb(255, 0, 0);
inline constexpr QRgb kCreditsText = qRgb(0, 0, 255);

inline constexpr QRgb kBlockEdge = qRgb(0, 0, 0);

// The 16 colours of the classic PC text modes; a block uses entries 7, 8 and BlockColor.
inline constexpr std::array<QRgb, 16> kTextModePalette{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};
inline constexpr int kBlockSecondEdge = 8;
inline constexpr int kBlockThirdEdge = 7;
// The face colour the window sets as BlockColor when it loads.
inline constexpr int kBlockFace = 9;

}  // namespace Colours
