#pragma once
// Wells drawn as text: one string per row, '#' occupied and '.' free, ten columns; the
// last string is row 20 and the ones above it follow upwards.

#include <string>
#include <vector>

#include "rules/Game.h"

inline void LoadWell(Game& game, const std::vector<const char*>& rows)
{
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            game.Board(column, row) = 0;
    int row = kWellRows - static_cast<int>(rows.size()) + 1;
    for (const char* text : rows) {
        for (int column = 1; column <= kWellColumns; ++column)
            game.Board(column, row) = text[column - 1] == '#' ? 1 : 0;
        ++row;
    }
}

// The well proper as text, rows first to last, for comparing with a drawing.
inline std::string WellText(const Game& game, int firstRow = 1)
{
    std::string text;
    for (int row = firstRow; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column)
            text += game.Board(column, row) == 1 ? '#' : '.';
        text += '\n';
    }
    return text;
}

inline bool WallsIntact(const Game& game)
{
    for (int row = WellBoard::kFirstRow; row <= WellBoard::kLastRow; ++row)
        for (int column = WellBoard::kFirstColumn; column <= WellBoard::kLastColumn; ++column)
            if (!WellBoard::InWell(column, row) && game.Board(column, row) != 1)
                return false;
    return true;
}
