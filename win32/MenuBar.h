#pragma once
// The menu bar from the form's menu table: 游戏(&G) with its commands, the commands of their
// own beside it, each shortcut's text after its caption (the form takes the keys themselves).

#include <windows.h>

#include <string_view>

#include "form/Commands.h"

class MenuBar {
public:
    MenuBar();

    HMENU Bar() const { return bar_; }

    // A command's caption, with its shortcut after it, and whether it can be chosen.
    void SetCaption(Command command, std::string_view caption);
    void SetEnabled(Command command, bool enabled);

private:
    HMENU bar_;
    HMENU game_;
};
