#include "look/SpokenState.h"

#include <algorithm>

#include "look/SpokenTexts.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"

namespace SpokenState {

using namespace SpokenTexts;

const char* PieceName(int kind)
{
    return kind >= 0 && kind < ModBlock::kKinds ? kPieceNames[static_cast<std::size_t>(kind)] : "";
}

int StackHeight(const Game& game)
{
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            if (game.Board(column, row) != 0)
                return kWellRows + 1 - row;
    return 0;
}

TextBuffer WellDescription(const Game& game)
{
    TextBuffer text;
    if (!game.Started())
        return text;
    int first = kWellColumns;
    int last = 1;
    for (int i = 0; i < ModBlock::kCells; ++i) {
        const int column = game.ItemX + game.ItemCell[0][i];
        first = std::min(first, column);
        last = std::max(last, column);
    }
    text.Append(kCurrent).Append(PieceName(game.ItemKind)).Append(kComma).Append(kColumnBefore).AppendNumber(first);
    if (last != first)
        text.Append(kColumnTo).AppendNumber(last);
    text.Append(kColumnAfter).Append(kComma);
    text.Append(kStackBefore).AppendNumber(StackHeight(game)).Append(kStackAfter);
    return text;
}

}  // namespace SpokenState
