#include "look/Steering.h"

#include "look/Intervals.h"
#include "look/VirtualKeys.h"
#include "rules/Game.h"
#include "rules/Screen.h"

namespace Steering {

bool KeyDown(Game& game, Screen& screen, std::int16_t keyCode)
{
    // Before the first game the well has no walls and there is no piece to steer.
    if (!game.Started())
        return false;
    switch (keyCode) {
    case VirtualKeys::kLeft:
        screen.SetTimerEnabled(false);
        game.MoveLeft();
        screen.SetTimerEnabled(true);
        return true;
    case VirtualKeys::kRight:
        screen.SetTimerEnabled(false);
        game.MoveRight();
        screen.SetTimerEnabled(true);
        return true;
    case VirtualKeys::kUp:
        screen.SetTimerEnabled(false);
        game.Rotate();
        screen.SetTimerEnabled(true);
        return true;
    case VirtualKeys::kDown:
        screen.SetTimerInterval(Intervals::kFastDropInterval);
        return true;
    default:
        return false;
    }
}

void KeyUp(Game& game, Screen& screen, std::int16_t keyCode)
{
    if (game.Started() && keyCode == VirtualKeys::kDown)
        screen.SetTimerInterval(game.DropInterval());
}

}  // namespace Steering
