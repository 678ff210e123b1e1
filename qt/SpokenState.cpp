#include "qt/SpokenState.h"

#include <algorithm>

#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "qt/PieceNames.h"
#include "qt/SpokenTexts.h"

namespace SpokenState {

using namespace SpokenTexts;

std::string_view PieceName(int kind)
{
    return kind >= 0 && kind < ModBlock::kKinds ? kPieceNames[static_cast<std::size_t>(kind)] : std::string_view();
}

int StackHeight(const Game& game)
{
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            if (game.Board(column, row) != 0)
                return kWellRows + 1 - row;
    return 0;
}

std::string Well(const Game& game)
{
    if (!game.Started())
        return {};
    int first = kWellColumns;
    int last = 1;
    for (int i = 0; i < ModBlock::kCells; ++i) {
        const int column = game.ItemX + game.ItemCell[0][i];
        first = std::min(first, column);
        last = std::max(last, column);
    }
    std::string text(kCurrent);
    text.append(PieceName(game.ItemKind)).append(kComma).append(kColumnBefore).append(std::to_string(first));
    if (last != first)
        text.append(kColumnTo).append(std::to_string(last));
    text.append(kColumnAfter).append(kComma);
    text.append(kStackBefore).append(std::to_string(StackHeight(game))).append(kStackAfter);
    return text;
}

}  // namespace SpokenState
