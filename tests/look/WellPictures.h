#pragma once
// The well and the preview as pictures of a TestCanvas, for the tests of what is drawn on them:
// the well in cells (B a block, . an empty cell, ? anything else), a row a line, and the preview
// as it should look with blocks where given.

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "look/Geometry.h"
#include "rules/WellBoard.h"
#include "tests/look/TestCanvas.h"

namespace WellPictures {

inline constexpr int kBlockSpan = 19;  // pixels of a block, both corners covered

// A block's picture at (x, y) of a block: black, then palette 8 and 7 edges round the face.
inline char BlockPixel(int x, int y)
{
    const int ring = std::min({x, y, kBlockSpan - 1 - x, kBlockSpan - 1 - y});
    return ring == 0 ? '#' : ring == 1 ? '8' : ring == 2 ? '7' : 'o';
}

inline Rect Cell(int column, int row)
{
    return {5 + 20 * (column - 1), 5 + 20 * (row - 1), kBlockSpan, kBlockSpan};
}

// The well in cells, a row a line: B a block, . an empty cell, ? anything else.
inline std::string Cells(const TestCanvas& well)
{
    std::string block;
    std::string empty;
    for (int y = 0; y < kBlockSpan; ++y) {
        for (int x = 0; x < kBlockSpan; ++x)
            block += BlockPixel(x, y);
        block += '\n';
        empty += std::string(kBlockSpan, '.') + '\n';
    }
    std::string cells;
    for (int row = 1; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column) {
            const std::string cell = well.Picture(Cell(column, row));
            cells += cell == block ? 'B' : cell == empty ? '.' : '?';
        }
        cells += '\n';
    }
    return cells;
}

// The well in cells with blocks where given, (column, row).
inline std::string CellsWith(const std::set<std::pair<int, int>>& blocks)
{
    std::string cells;
    for (int row = 1; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column)
            cells += blocks.count({column, row}) ? 'B' : '.';
        cells += '\n';
    }
    return cells;
}

// The preview as it should look: blocks at (20 * column - 70, 20 * row), cut at the edge.
inline std::string PreviewWith(const std::set<std::pair<int, int>>& cells, int size)
{
    std::string rows(static_cast<std::size_t>((size + 1) * size), '.');
    for (int y = 0; y < size; ++y)
        rows[static_cast<std::size_t>((size + 1) * y + size)] = '\n';
    for (const auto& [column, row] : cells)
        for (int y = 0; y < kBlockSpan; ++y)
            for (int x = 0; x < kBlockSpan; ++x) {
                const int px = 20 * column - 70 + x;
                const int py = 20 * row + y;
                if (px < size && py < size)
                    rows[static_cast<std::size_t>((size + 1) * py + px)] = BlockPixel(x, y);
            }
    return rows;
}

}  // namespace WellPictures
