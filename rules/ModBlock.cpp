#include "rules/ModBlock.h"

namespace ModBlock {

std::int16_t BlockColor = 0;
std::int16_t ItemShape[2][kCells][kTurns][kKinds]{};
int Speed = 0;
std::int16_t StartLine = 0;

namespace {

// A byte each: every place lies within the first rows of the well.
struct Cell {
    std::int8_t column;
    std::int8_t row;
};

// Every kind, turn by turn, cell by cell, as (column, row).
constexpr Cell kShapes[kKinds][kTurns][kCells] = {
    {  // 0: I
        {{4, 1}, {5, 1}, {6, 1}, {7, 1}},
        {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
        {{4, 1}, {5, 1}, {6, 1}, {7, 1}},
        {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
    },
    {  // 1: T
        {{4, 2}, {5, 1}, {5, 2}, {6, 2}},
        {{5, 1}, {5, 2}, {5, 3}, {6, 2}},
        {{4, 1}, {5, 1}, {5, 2}, {6, 1}},
        {{4, 2}, {5, 1}, {5, 2}, {5, 3}},
    },
    {  // 2: L
        {{4, 2}, {5, 2}, {6, 1}, {6, 2}},
        {{5, 1}, {5, 2}, {5, 3}, {6, 3}},
        {{4, 1}, {4, 2}, {5, 1}, {6, 1}},
        {{5, 1}, {6, 1}, {6, 2}, {6, 3}},
    },
    {  // 3: J
        {{4, 1}, {4, 2}, {5, 2}, {6, 2}},
        {{5, 1}, {5, 2}, {5, 3}, {6, 1}},
        {{4, 1}, {5, 1}, {6, 1}, {6, 2}},
        {{5, 3}, {6, 1}, {6, 2}, {6, 3}},
    },
    {  // 4: Z
        {{5, 2}, {5, 3}, {6, 1}, {6, 2}},
        {{4, 1}, {5, 1}, {5, 2}, {6, 2}},
        {{5, 2}, {5, 3}, {6, 1}, {6, 2}},
        {{4, 1}, {5, 1}, {5, 2}, {6, 2}},
    },
    {  // 5: S
        {{5, 1}, {5, 2}, {6, 2}, {6, 3}},
        {{4, 2}, {5, 1}, {5, 2}, {6, 1}},
        {{5, 1}, {5, 2}, {6, 2}, {6, 3}},
        {{4, 2}, {5, 1}, {5, 2}, {6, 1}},
    },
    {  // 6: O
        {{5, 1}, {5, 2}, {6, 1}, {6, 2}},
        {{5, 1}, {5, 2}, {6, 1}, {6, 2}},
        {{5, 1}, {5, 2}, {6, 1}, {6, 2}},
        {{5, 1}, {5, 2}, {6, 1}, {6, 2}},
    },
};

}  // namespace

void InitItemShape()
{
    for (int kind = 0; kind < kKinds; ++kind)
        for (int turn = 0; turn < kTurns; ++turn)
            for (int cell = 0; cell < kCells; ++cell) {
                ItemShape[0][cell][turn][kind] = kShapes[kind][turn][cell].column;
                ItemShape[1][cell][turn][kind] = kShapes[kind][turn][cell].row;
            }
}

}  // namespace ModBlock
