#pragma once
// Module settings shared by the rules and the window, and the piece shape table. The settings
// are defined once in ModBlock.cpp: zero-initialised there, they take no room in the Windows
// program, where an inline variable would be placed among the initialised data.

#include <cstdint>

namespace ModBlock {

inline constexpr int kKinds = 7;
inline constexpr int kTurns = 4;
inline constexpr int kCells = 4;

// Palette index of a block's face; set when the window loads and never changed.
extern std::int16_t BlockColor;
// ItemShape[coordinate][cell][turn][kind]: coordinate 0 = column, 1 = row, in well
// coordinates of a piece standing at its starting place (offsets 0, 0).
extern std::int16_t ItemShape[2][kCells][kTurns][kKinds];
// Speed step of the game in play: always Int(Score / 10000).
extern int Speed;
// Level: rows at the bottom of a new well filled at random.
extern std::int16_t StartLine;

void InitItemShape();

}  // namespace ModBlock
