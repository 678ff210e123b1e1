#pragma once
// The game's state in words for a screen reader (UTF-8): the piece names, and the sentence
// that describes the well.

#include <string_view>

#include "look/TextBuffer.h"

class Game;

namespace SpokenState {

// Empty for a kind that is none of the seven.
const char* PieceName(int kind);

// Rows from the floor up to the highest settled block; 0 for an empty well.
int StackHeight(const Game& game);

// "当前 T形，第4至6列，堆高3行": the current piece, the columns it covers and the height of
// the stack. Empty before the first game, when there is no piece.
TextBuffer WellDescription(const Game& game);

}  // namespace SpokenState
