#pragma once
// The menu bar as one table: the game menu's three commands and the About command beside it,
// each with its caption, its shortcut (virtual-key code and the text a menu shows for it) and
// whether it can be chosen when the window opens. Every front end builds its menu from it.

#include <array>
#include <cstdint>
#include <string_view>

#include "form/VirtualKeys.h"
#include "look/WindowTexts.h"
#include "rules/Texts.h"

// The design's names of the menu's commands.
enum class Command : std::uint8_t { start, GamePause, qui, abo };

struct MenuCommand {
    Command command;
    const char* name;     // the control's name
    const char* caption;  // UTF-8; "&" marks the mnemonic letter
    const char* keyText;  // the shortcut as the menu shows it, empty for none
    std::int16_t key;     // the shortcut's virtual-key code, 0 for none
    bool enabledAtStart;
    bool inGameMenu;  // in the drop-down, or a command of its own on the menu bar
};

inline constexpr char kGameMenuName[] = "Game";

inline constexpr std::array<MenuCommand, 4> kMenu{{
    {Command::start, "start", WindowTexts::kStart, "F5", VirtualKeys::kF5, true, true},
    {Command::GamePause, "GamePause", kPauseCaption.data(), "F8", VirtualKeys::kF8, false, true},
    {Command::qui, "qui", WindowTexts::kExit, "F9", VirtualKeys::kF9, true, true},
    {Command::abo, "abo", WindowTexts::kAbout, "", 0, true, false},
}};

constexpr const MenuCommand& MenuEntry(Command command)
{
    return kMenu[static_cast<std::size_t>(command)];
}

static_assert(MenuEntry(Command::start).command == Command::start);
static_assert(MenuEntry(Command::GamePause).command == Command::GamePause);
static_assert(MenuEntry(Command::qui).command == Command::qui);
static_assert(MenuEntry(Command::abo).command == Command::abo);
