#include "fuzz/FormWindow.h"

#include <cstddef>

#include "form/Commands.h"
#include "look/Labels.h"

void FormWindow::Open()
{
    voice = {};
    platform.armed = false;
    platform.now = platform.due = 0;
    platform.shown.clear();
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        platform.SetLabelText(i, kLabels[i].text);
    fingers_ = {};
    form_.emplace(platform, voice, random_);
    platform.AttachTo(*form_);
    for (const MenuCommand& entry : kMenu) {
        platform.SetCommandCaption(entry.command, entry.caption);
        platform.SetCommandEnabled(entry.command, entry.enabledAtStart);
    }
    form_->Form_Load();
}

bool FormWindow::PressKey(std::int16_t code, std::int16_t modifiers)
{
    platform.aboutStaysOpen = true;
    const bool gameKey = form_->KeyPressed(code, modifiers);
    AfterEvent();
    return gameKey;
}

void FormWindow::ReleaseKey(std::int16_t code, AreaName focus)
{
    form_->KeyReleased(focus, code);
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

void FormWindow::Stroke(AreaName area, int pointer, Fingers::Phase phase, Gesture::Point at, double unitPixels)
{
    fingers_.Stroke(*form_, area, pointer, phase, at, unitPixels);
}

void FormWindow::FireTimer(int late)
{
    // A one-shot timer: no longer armed once it goes off.
    platform.armed = false;
    platform.now = platform.due + late;
    form_->TimerFired();
    AfterEvent();
}

void FormWindow::FireStaleTimer()
{
    form_->TimerFired();
}

void FormWindow::AfterEvent()
{
    if (form_->EventOver())
        ++endChanges;
}
