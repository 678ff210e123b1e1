#include "rules/Game.h"
#include "rules/LabelText.h"
#include "rules/ModBlock.h"
#include "rules/Screen.h"
#include "rules/Texts.h"

namespace {

// Points for the rows one landing removes; none for more than four.
constexpr std::int32_t kPoints[] = {0, 100, 400, 900, 1600};

bool RowFull(const WellBoard& board, int row)
{
    for (int column = 1; column <= kWellColumns; ++column)
        if (board(column, row) == 0)
            return false;
    return true;
}

}  // namespace

void Game::ClearLine()
{
    int removed = 0;
    const auto before = static_cast<std::int16_t>(Score / kPointsPerSpeed);
    for (int row = kWellRows; row >= 2;) {
        if (!RowFull(Board, row)) {
            --row;
            continue;
        }
        for (int k = row - 1; k >= 1; --k)
            for (int column = 1; column <= kWellColumns; ++column)
                Board(column, k + 1) = Board(column, k);
        // Row 1 moved down too; what enters the top is empty, so no block is doubled and
        // the scan ends whatever the well holds.
        for (int column = 1; column <= kWellColumns; ++column)
            Board(column, 1) = 0;
        screen_.DrawBack();
        ++LineCount;
        ++removed;
        // The same row is examined again: it now holds the row that was above it.
    }
    if (removed < static_cast<int>(std::size(kPoints)))
        Score += kPoints[removed];
    ShowHsFs();
    ModBlock::Speed += Score / kPointsPerSpeed - before;
    screen_.SetLabel(Label::LabSpeed, LabelText(kSpeedPrefix, ModBlock::Speed).View());
    screen_.SetTimerInterval(DropInterval());
}

void Game::ShowHsFs()
{
    screen_.SetLabel(Label::Labscore, LabelText(kScorePrefix, Score).View());
    screen_.SetLabel(Label::Labline, LabelText(kLinePrefix, LineCount).View());
}
