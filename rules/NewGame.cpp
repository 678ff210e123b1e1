#include "rules/Game.h"
#include "rules/LabelText.h"
#include "rules/ModBlock.h"
#include "rules/Random.h"
#include "rules/Screen.h"
#include "rules/Texts.h"

Game::Game(Screen& screen, Random& random) : screen_(screen), random_(random) {}

int Game::Draw(int n)
{
    return Int(random_.Next() * n);
}

void Game::InitData()
{
    BaseInterval = kBaseInterval;
    ItemX = 0;
    ItemY = 0;
    LineCount = 0;
    Score = 0;
    for (int row = WellBoard::kFirstRow; row <= WellBoard::kLastRow; ++row)
        for (int column = WellBoard::kFirstColumn; column <= WellBoard::kLastColumn; ++column)
            Board(column, row) = 1;
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            Board(column, row) = 0;
}

void Game::SetStartLine()
{
    for (int row = kWellRows; row >= kWellRows + 1 - ModBlock::StartLine; --row)
        for (int column = 1; column <= kWellColumns; ++column)
            Board(column, row) = static_cast<std::int16_t>(Draw(2));
}

void Game::GetItemData()
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        for (int j = 0; j < 2; ++j)
            ItemCell[j][i] = ModBlock::ItemShape[j][i][ItemTurn][ItemKind];
}

void Game::GetNextItemData()
{
    for (int i = 0; i < ModBlock::kCells; ++i)
        for (int j = 0; j < 2; ++j)
            NextCell[j][i] = ModBlock::ItemShape[j][i][NextTurn][NextKind];
}

int Game::DropInterval() const
{
    // From speed 10 on the rule would reach zero and below; the speed-9 interval is the floor.
    const int interval = BaseInterval - (BaseInterval / 10) * ModBlock::Speed;
    return interval < kMinInterval ? kMinInterval : interval;
}

void Game::start_Click()
{
    InitData();
    started_ = true;
    ModBlock::StartLine = 0;
    ModBlock::Speed = 0;
    screen_.DrawFrame();
    ShowHsFs();
    screen_.SetLabel(Label::LabSpeed, LabelText(kSpeedPrefix, ModBlock::Speed).View());
    screen_.SetLabel(Label::LabStartLine, LabelText(kStartLinePrefix, ModBlock::StartLine).View());
    random_.SeedFromClock();
    SetStartLine();
    screen_.DrawBack();
    // The first piece is drawn as a next piece and comes in at once.
    NextKind = Draw(ModBlock::kKinds);
    NextTurn = static_cast<std::int16_t>(Draw(ModBlock::kTurns));
    BringInNextItem();
    screen_.SetTimerInterval(DropInterval());
    screen_.SetTimerEnabled(true);
    screen_.SetPauseCaption(kPauseCaption);
    screen_.SetPauseEnabled(true);
}
