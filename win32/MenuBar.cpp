#include "win32/MenuBar.h"

#include "win32/Ids.h"
#include "win32/Wide.h"

namespace {

int IdOf(Command command)
{
    return Ids::kFirstCommand + static_cast<int>(command);
}

// The caption with its shortcut after a tab, as menus show them.
Wide ItemText(const MenuCommand& entry, std::string_view caption)
{
    char text[48];
    std::size_t size = 0;
    const auto append = [&](std::string_view part) {
        for (const char c : part)
            if (size < sizeof text)
                text[size++] = c;
    };
    append(caption);
    if (*entry.keyText) {
        append("\t");
        append(entry.keyText);
    }
    return Wide(std::string_view(text, size));
}

}  // namespace

MenuBar::MenuBar()
    : bar_(CreateMenu())
    , game_(CreatePopupMenu())
{
    for (const MenuCommand& entry : kMenu) {
        // Each item with its caption from the start: one appended without text is a separator,
        // and a later caption does not make it a command again.
        const UINT state = entry.enabledAtStart ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(entry.inGameMenu ? game_ : bar_, MF_STRING | state, IdOf(entry.command),
                    ItemText(entry, entry.caption));
    }
    // The drop-down goes first on the bar, before the commands of their own.
    InsertMenuW(bar_, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(game_), Wide(WindowTexts::kGameMenu));
}

void MenuBar::SetCaption(Command command, std::string_view caption)
{
    // The caption only: the item stays a text command with its state.
    const Wide text = ItemText(MenuEntry(command), caption);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(text.Text());
    SetMenuItemInfoW(bar_, IdOf(command), FALSE, &item);
}

void MenuBar::SetEnabled(Command command, bool enabled)
{
    EnableMenuItem(bar_, IdOf(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
