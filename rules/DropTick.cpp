#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "rules/Random.h"
#include "rules/Screen.h"

std::int16_t Game::TestBottom() const
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        if (Board(ItemX + ItemCell[0][i], ItemY + ItemCell[1][i] + 1) == 1)
            return 1;
    return 0;
}

void Game::SetFlag()
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        Board(ItemX + ItemCell[0][i], ItemY + ItemCell[1][i]) = 1;
}

void Game::Timer1_Timer()
{
    if (!started_)
        return;  // no walls and no piece yet
    bool ended = false;
    screen_.SetTimerEnabled(false);
    if (TestBottom() == 0) {
        screen_.ClearItem();
        ItemY = static_cast<std::int16_t>(ItemY + 1);
        screen_.ShowItem();
    } else {
        SetFlag();
        ClearLine();
        BringInNextItem();
        ended = TestBottom() == 1;
    }
    if (ended)
        screen_.SetPauseEnabled(false);
    else
        screen_.SetTimerEnabled(true);
}

void Game::BringInNextItem()
{
    ItemX = 0;
    ItemY = 0;
    ItemKind = NextKind;
    ItemTurn = NextTurn;
    NextKind = Draw(ModBlock::kKinds);
    NextTurn = static_cast<std::int16_t>(Draw(ModBlock::kTurns));
    GetItemData();
    GetNextItemData();
    screen_.ShowItem();
    screen_.ShowNextItem();
}
