#pragma once
// Which key presses are the game's: a menu shortcut's key, which chooses its command when it is
// pressed without a modifier, as the menus show it; and the arrows, which steer whatever is held
// with them. A shortcut's key with a modifier is still the game's, so that no platform acts on
// it (a browser reloads on F5). And which keys are kept from the platform under the About box.

#include <cstdint>

#include "form/Commands.h"
#include "form/VirtualKeys.h"

// The command whose shortcut key this is; nullptr if none.
constexpr const MenuCommand* ShortcutOf(std::int16_t KeyCode)
{
    for (const MenuCommand& entry : kMenu)
        if (entry.key != 0 && entry.key == KeyCode)
            return &entry;
    return nullptr;
}

constexpr bool IsArrow(std::int16_t KeyCode)
{
    return KeyCode >= VirtualKeys::kLeft && KeyCode <= VirtualKeys::kDown;
}

// Whether a press of the key is the game's, with or without modifiers. By the keys, not by
// ShortcutOf's pointer: GCC's sanitizers make a pointer's test against null no constant.
constexpr bool IsGameKey(std::int16_t KeyCode)
{
    if (IsArrow(KeyCode))
        return true;
    for (const MenuCommand& entry : kMenu)
        if (entry.key != 0 && entry.key == KeyCode)
            return true;
    return false;
}

// Under the About box only the box has keys (Form::AboutShown), and no function key is the
// platform's either, as under a desktop's modal box: a platform that would act on one (a browser
// reloads on F5, opens its help on F1) keeps it for the box.
constexpr bool IsKeptUnderAbout(std::int16_t KeyCode)
{
    return KeyCode >= VirtualKeys::kF1 && KeyCode <= VirtualKeys::kF12;
}

static_assert(IsGameKey(VirtualKeys::kF5) && IsGameKey(VirtualKeys::kLeft) && !IsGameKey(VirtualKeys::kF1));
static_assert(ShortcutOf(VirtualKeys::kF8)->command == Command::GamePause);
