#pragma once
// The well with its walls, indexed (column, row). Columns 1..10 and rows 1..20 are the
// well proper; everything around them is wall, wide enough for every test a piece makes.

#include <array>
#include <cassert>
#include <cstdint>

inline constexpr int kWellColumns = 10;
inline constexpr int kWellRows = 20;

class WellBoard {
public:
    static constexpr int kFirstColumn = -2;
    static constexpr int kLastColumn = 15;
    static constexpr int kFirstRow = 0;
    static constexpr int kLastRow = 25;

    static constexpr bool Contains(int column, int row)
    {
        return column >= kFirstColumn && column <= kLastColumn && row >= kFirstRow && row <= kLastRow;
    }
    static constexpr bool InWell(int column, int row)
    {
        return column >= 1 && column <= kWellColumns && row >= 1 && row <= kWellRows;
    }

    std::int16_t& operator()(int column, int row)
    {
        assert(Contains(column, row));
        return cells_[column - kFirstColumn][row - kFirstRow];
    }
    std::int16_t operator()(int column, int row) const
    {
        assert(Contains(column, row));
        return cells_[column - kFirstColumn][row - kFirstRow];
    }

private:
    std::array<std::array<std::int16_t, kLastRow - kFirstRow + 1>, kLastColumn - kFirstColumn + 1> cells_{};
};
