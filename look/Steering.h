#pragma once
// What the arrow keys do, for every front end: the front end's Form_KeyDown and GameArea_KeyUp
// hand their virtual-key codes here, and the drop timer is reached through the Screen.

#include <cstdint>

class Game;
class Screen;

namespace Steering {

// Left, Right and Up move or turn the piece, each restarting the drop interval; Down drops fast.
// Returns whether the key was one of the four, so the front end knows to say what changed.
bool KeyDown(Game& game, Screen& screen, std::int16_t keyCode);
// Releasing Down brings back the speed's interval.
void KeyUp(Game& game, Screen& screen, std::int16_t keyCode);

}  // namespace Steering
