#pragma once
// The pieces the benchmarks place, as (kind, turn) of the shape table with the offsets that put
// them where a benchmark needs them.

namespace Pieces {

inline constexpr int kI = 0;
inline constexpr int kO = 6;
inline constexpr int kLying = 0;
inline constexpr int kStanding = 1;

// The standing I's column is 5 + ItemX: ItemX 5 puts it in column 10, against the right wall.
inline constexpr int kToRightWall = 5;
// The standing I's rows are ItemY + 1 to ItemY + 4: ItemY 16 puts it on the floor.
inline constexpr int kIOnFloor = 16;
// The O's rows are ItemY + 1 and ItemY + 2: ItemY 17 puts it on a one-row ledge.
inline constexpr int kOOnLedge = 17;

}  // namespace Pieces
