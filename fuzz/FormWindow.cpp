#include "fuzz/FormWindow.h"

#include <cstddef>

#include "form/Commands.h"
#include "look/Labels.h"
#include "look/VirtualKeys.h"

void FormWindow::Open()
{
    voice = {};
    platform.armed = false;
    platform.now = platform.due = 0;
    platform.shown.clear();
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        platform.SetLabelText(i, kLabels[i].text);
    Load();
}

void FormWindow::Load()
{
    form_.emplace(platform, voice, random_);
    platform.AttachTo(*form_);
    for (const MenuCommand& entry : kMenu) {
        platform.SetCommandCaption(entry.command, entry.caption);
        platform.SetCommandEnabled(entry.command, entry.enabledAtStart);
    }
    form_->Form_Load();
}

bool FormWindow::PressKey(std::int16_t code)
{
    // The menu's shortcuts first, as the menu bar's accelerators take them.
    for (const MenuCommand& entry : kMenu)
        if (entry.key != 0 && entry.key == code) {
            Choose(entry.command);
            return true;
        }
    form_->Form_KeyDown(code, 0);
    AfterEvent();
    return code >= VirtualKeys::kLeft && code <= VirtualKeys::kDown;
}

void FormWindow::ReleaseKey(std::int16_t code, AreaName focus)
{
    if (focus == AreaName::GameArea)
        form_->GameArea_KeyUp(code, 0);
}

void FormWindow::Choose(Command command, bool aboutBlocks)
{
    platform.aboutStaysOpen = !aboutBlocks;
    form_->Choose(command);
    AfterEvent();
}

void FormWindow::CloseAbout()
{
    form_->AboutClosed();
}

void FormWindow::FireTimer(int late)
{
    // A one-shot timer: no longer armed once it goes off.
    platform.armed = false;
    platform.now = platform.due + late;
    form_->TimerFired();
}

void FormWindow::FireStaleTimer()
{
    form_->TimerFired();
}

void FormWindow::AfterEvent()
{
    if (platform.ended == ended_)
        return;
    // A page cannot close itself: the game goes, and the window gets a form as fresh as at
    // load, the menu as it was made.
    ended_ = platform.ended;
    platform.DisarmTimer();
    Load();
}
