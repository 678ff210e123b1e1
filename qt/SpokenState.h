#pragma once
// The game's state in words for a screen reader (UTF-8): the piece names, and the sentence
// that describes the well.

#include <string>
#include <string_view>

class Game;

namespace SpokenState {

std::string_view PieceName(int kind);

// Rows from the floor up to the highest settled block; 0 for an empty well.
int StackHeight(const Game& game);

// "当前 T形，第4至6列，堆高3行": the current piece, the columns it covers and the height of
// the stack. Empty before the first game, when there is no piece.
std::string Well(const Game& game);

}  // namespace SpokenState
