#include "win32/MenuBar.h"

#include "look/JoinedText.h"
#include "look/VirtualKeys.h"
#include "look/WindowTexts.h"
#include "rules/Texts.h"
#include "win32/Ids.h"
#include "win32/Wide.h"

namespace {

// A menu item's caption with its shortcut shown after a tab, as menus show them.
constexpr auto kStartItem = JoinedText(WindowTexts::kStart, "\tF5");
constexpr auto kExitItem = JoinedText(WindowTexts::kExit, "\tF9");
constexpr char kPauseShortcut[] = "\tF8";

// The Pause item's caption and its shortcut, as the W functions take it.
Wide PauseItem(std::string_view text)
{
    char caption[32];
    std::size_t size = 0;
    for (const char c : text)
        if (size < sizeof caption - sizeof kPauseShortcut)
            caption[size++] = c;
    for (const char c : kPauseShortcut)
        caption[size++] = c;
    return Wide(std::string_view(caption, size - 1));
}

}  // namespace

MenuBar::MenuBar()
    : bar_(CreateMenu())
    , game_(CreatePopupMenu())
{
    // Each item with its caption from the start: one appended without text is a separator,
    // and a later caption does not make it a command again.
    AppendMenuW(game_, MF_STRING, Ids::kStart, Wide(kStartItem.data()));
    AppendMenuW(game_, MF_STRING | MF_GRAYED, Ids::kPause, PauseItem(kPauseCaption));
    AppendMenuW(game_, MF_STRING, Ids::kExit, Wide(kExitItem.data()));
    AppendMenuW(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(game_), Wide(WindowTexts::kGameMenu));
    AppendMenuW(bar_, MF_STRING, Ids::kAbout, Wide(WindowTexts::kAbout));

    ACCEL keys[] = {
        {FVIRTKEY, VirtualKeys::kF5, Ids::kStart},
        {FVIRTKEY, VirtualKeys::kF8, Ids::kPause},
        {FVIRTKEY, VirtualKeys::kF9, Ids::kExit},
    };
    accelerators_ = CreateAcceleratorTableW(keys, sizeof keys / sizeof keys[0]);
}

void MenuBar::SetPauseCaption(std::string_view text)
{
    // The caption only: the item stays a text command with its state.
    const Wide wide = PauseItem(text);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(wide.Text());
    SetMenuItemInfoW(game_, Ids::kPause, FALSE, &item);
}

void MenuBar::SetPauseEnabled(bool enabled)
{
    EnableMenuItem(game_, Ids::kPause, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
