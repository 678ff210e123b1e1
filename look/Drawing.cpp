#include "look/Drawing.h"

#include "look/Canvas.h"
#include "look/Colours.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"

namespace Drawing {
namespace {

// The top-left cell starts at (5, 5).
constexpr int kCellOrigin = 5;
constexpr int kCellSpan = 18;  // x2 - x1 of a cell

constexpr int kFrameFrom = 3;
constexpr int kFrameToX = 205;
constexpr int kFrameToY = 405;

constexpr int kPreviewClear = 110;
constexpr int kPreviewShiftX = -70;  // moves the shape table's columns 4..7 into view

struct Corners {
    int x1, y1, x2, y2;
};

Corners CellCorners(int column, int row)
{
    const int x1 = kCellOrigin + kCellPitch * (column - 1);
    const int y1 = kCellOrigin + kCellPitch * (row - 1);
    return {x1, y1, x1 + kCellSpan, y1 + kCellSpan};
}

void BlockAt(Canvas& area, const Corners& c)
{
    Block(area, c.x1, c.y1, c.x2, c.y2);
}

void EmptyCell(Canvas& area, const Corners& c)
{
    area.FilledBox(c.x1, c.y1, c.x2, c.y2, Colours::kAreaBack);
}

}  // namespace

void Block(Canvas& area, int x1, int y1, int x2, int y2)
{
    const auto& palette = Colours::kTextModePalette;
    // Each box one unit inside the last leaves the same three edges and face as three outlines
    // and a box, in 4 fills instead of 13.
    area.FilledBox(x1, y1, x2, y2, Colours::kBlockEdge);
    area.FilledBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, palette[Colours::kBlockSecondEdge]);
    area.FilledBox(x1 + 2, y1 + 2, x2 - 2, y2 - 2, palette[Colours::kBlockThirdEdge]);
    area.FilledBox(x1 + 3, y1 + 3, x2 - 3, y2 - 3, palette[ModBlock::BlockColor & 15]);
}

void DrawFrame(Canvas& gameArea)
{
    gameArea.FilledBox(kFrameFrom, kFrameFrom, kFrameToX, kFrameToY, Colours::kAreaBack);
    gameArea.BoxOutline(kFrameFrom, kFrameFrom, kFrameToX, kFrameToY, Colours::kBlockEdge);
}

void DrawBack(Canvas& gameArea, const Game& game)
{
    // Every empty cell at once: the gaps between cells are always the background, so one box
    // leaves the same image, and the area has one rectangle to repaint instead of 200.
    const Corners first = CellCorners(1, 1);
    const Corners last = CellCorners(kWellColumns, kWellRows);
    EmptyCell(gameArea, {first.x1, first.y1, last.x2, last.y2});
    for (int row = 1; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column) {
            if (game.Board(column, row) == 1)
                BlockAt(gameArea, CellCorners(column, row));
        }
    }
}

void ShowItem(Canvas& gameArea, const Game& game)
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        BlockAt(gameArea, CellCorners(game.ItemX + game.ItemCell[0][i], game.ItemY + game.ItemCell[1][i]));
}

void ClearItem(Canvas& gameArea, const Game& game)
{
    for (int i = 0; i < ModBlock::kCells; ++i) {
        const int column = game.ItemX + game.ItemCell[0][i];
        const int row = game.ItemY + game.ItemCell[1][i];
        const Corners c = CellCorners(column, row);
        // A piece may have come in over settled blocks; those must stay on screen.
        if (game.Board(column, row) == 1) {
            BlockAt(gameArea, c);
            continue;
        }
        // The outline and the box inside it, both in the background: one box covers the same.
        EmptyCell(gameArea, c);
    }
}

void ShowNextItem(Canvas& nextArea, const Game& game)
{
    nextArea.FilledBox(0, 0, kPreviewClear, kPreviewClear, Colours::kAreaBack);
    for (int i = 0; i < ModBlock::kCells; ++i) {
        const int x1 = kCellPitch * game.NextCell[0][i] + kPreviewShiftX;
        const int y1 = kCellPitch * game.NextCell[1][i];
        Block(nextArea, x1, y1, x1 + kCellSpan, y1 + kCellSpan);
    }
}

}  // namespace Drawing
