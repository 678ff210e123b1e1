#pragma once
// The wells the benchmarks play on, written straight into Board.

#include "bench/micro/BenchWindow.h"

namespace Wells {

// Rows 17 to 20 full but for column 10, and a ragged heap above them that moves down.
inline void FourRowsWaiting(BenchWindow& bench)
{
    constexpr int kFirstFullRow = 17;
    constexpr int kFirstHeapRow = 13;
    constexpr int kHoleColumn = 10;
    Game& game = bench.State();
    bench.EmptyWell();
    for (int row = kFirstHeapRow; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            game.Board(column, row) = row >= kFirstFullRow ? column != kHoleColumn : (column + row) % 3 != 0;
}

// A bottom row with room at its right end: a piece lands on it and fills no row.
inline void Ledge(BenchWindow& bench)
{
    constexpr int kLedgeColumns = 8;
    bench.EmptyWell();
    for (int column = 1; column <= kLedgeColumns; ++column)
        bench.State().Board(column, kWellRows) = 1;
}

// Every other cell settled, in a checkerboard: half the well a block, half empty.
inline void Checkerboard(BenchWindow& bench, int phase)
{
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            bench.State().Board(column, row) = (column + row + phase) % 2;
}

}  // namespace Wells
