#pragma once
// What the game shows on the two drawing areas, on their canvases. The rules call these (through
// the Screen the form implements) the moment something changes; nothing is redrawn on a
// schedule.

class Canvas;
class Game;

namespace Drawing {

// Cells stand on a 20-unit pitch, in the well and in the preview.
inline constexpr int kCellPitch = 20;

// A block with corners (x1, y1)-(x2, y2): three edges and the face.
void Block(Canvas& area, int x1, int y1, int x2, int y2);

// The well frame, wiping the well.
void DrawFrame(Canvas& gameArea);
// All 200 cells of the well from Board.
void DrawBack(Canvas& gameArea, const Game& game);
void ShowItem(Canvas& gameArea, const Game& game);
// Erases the current piece; a cell that Board holds stays a block.
void ClearItem(Canvas& gameArea, const Game& game);
void ShowNextItem(Canvas& nextArea, const Game& game);

}  // namespace Drawing
