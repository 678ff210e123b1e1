#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "rules/Screen.h"

void Game::MoveSideways(int step)
{
    if (!started_)
        return;
    for (int i = 0; i < ModBlock::kCells; ++i)
        if (Board(ItemX + ItemCell[0][i] + step, ItemY + ItemCell[1][i]) == 1)
            return;  // blocked: nothing changes, nothing is redrawn
    screen_.ClearItem();
    ItemX += step;
    screen_.ShowItem();
}

void Game::MoveLeft()
{
    MoveSideways(-1);
}

void Game::MoveRight()
{
    MoveSideways(+1);
}

std::int16_t Game::TestRotate() const
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        if (Board(ItemX + ItemCell[0][i], ItemY + ItemCell[1][i]) == 1)
            return 0;
    return 1;
}

void Game::Rotate()
{
    if (!started_)
        return;
    screen_.ClearItem();
    ItemTurn = (ItemTurn + 1) % ModBlock::kTurns;
    GetItemData();
    // Sideways trials at +0, +1, +2, -1, -2 columns, as steps from the previous trial.
    constexpr int kNudges[] = {0, +1, +1, -3, -1};
    bool fits = false;
    for (const int nudge : kNudges) {
        ItemX += nudge;
        if (TestRotate() == 1) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        ItemX += 2;
        ItemTurn = (ItemTurn + ModBlock::kTurns - 1) % ModBlock::kTurns;
        GetItemData();
    }
    screen_.ShowItem();
}
