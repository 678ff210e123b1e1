#pragma once
// What the game shows on the two drawing areas. The rules call these the moment something
// changes; nothing is redrawn on a schedule.

class DrawArea;
class Game;

namespace Drawing {

// A block with corners (x1, y1)-(x2, y2): three edges and the face.
void Block(DrawArea& area, int x1, int y1, int x2, int y2);

// The well frame, wiping the well.
void DrawFrame(DrawArea& gameArea);
// All 200 cells of the well from Board.
void DrawBack(DrawArea& gameArea, const Game& game);
void ShowItem(DrawArea& gameArea, const Game& game);
// Erases the current piece; a cell that Board holds stays a block.
void ClearItem(DrawArea& gameArea, const Game& game);
void ShowNextItem(DrawArea& nextArea, const Game& game);

}  // namespace Drawing
