#pragma once
// The menu bar: 游戏(&G) with 开始, 暂停 and 退出, the command 关於(&A) beside it, and the
// accelerator table for F5, F8 and F9.

#include <windows.h>

#include <string_view>

class MenuBar {
public:
    MenuBar();

    HMENU Bar() const { return bar_; }
    HACCEL Accelerators() const { return accelerators_; }

    // The Pause item, as the rules and the Pause command set it.
    void SetPauseCaption(std::string_view text);
    void SetPauseEnabled(bool enabled);

private:
    HMENU bar_;
    HMENU game_;
    HACCEL accelerators_;
};
