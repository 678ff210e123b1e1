#include "form/Form.h"

#include <memory>

#include "form/GameKeys.h"
#include "form/LabelIndex.h"
#include "form/Platform.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "form/VirtualKeys.h"
#include "rules/ModBlock.h"
#include "rules/Texts.h"

Form::Form(Platform& platform, Voice& voice, Random& random)
    : platform_(platform)
    , game_(*this, random)
    , Timer1(platform, Intervals::kIntervalAtLoad)
    , GameArea(Colours::kAreaBack)
    , NextArea(Colours::kAreaBack)
    , announcer_(game_, voice)
{
    for (const MenuCommand& entry : kMenu)
        enabled_[static_cast<std::size_t>(entry.command)] = entry.enabledAtStart;
}

void Form::Form_Load()
{
    ModBlock::Speed = 0;
    ModBlock::StartLine = 0;
    ModBlock::BlockColor = Colours::kBlockFace;
    platform_.CentreOnScreen();
    ModBlock::InitItemShape();
}

bool Form::KeyPressed(std::int16_t KeyCode, std::int16_t Shift)
{
    const MenuCommand* shortcut = ShortcutOf(KeyCode);
    if (shortcut && Shift == 0)
        Choose(shortcut->command);
    else if (!shortcut)
        Form_KeyDown(KeyCode, Shift);
    return shortcut || IsArrow(KeyCode);
}

void Form::Form_Unload()
{
    platform_.EndProgram();
}

bool Form::EventOver()
{
    if (ending_) {
        ending_ = false;
        ended_ = true;
        Renew();
        return true;
    }
    if (ended_ && game_.Started()) {
        ended_ = false;
        return true;
    }
    return false;
}

void Form::Renew()
{
    Timer1.SetEnabled(false);
    Random& random = game_.RandomSource();
    Voice& voice = announcer_.TheVoice();
    // Each part made anew where it stands: the records keep the front end's memory.
    std::destroy_at(&announcer_);
    std::destroy_at(&game_);
    std::construct_at(&game_, *this, random);
    std::construct_at(&Timer1, platform_, Intervals::kIntervalAtLoad);
    GameArea.Clear();
    NextArea.Clear();
    std::construct_at(&announcer_, game_, voice);
    aboutShown_ = false;
    runningUnderAbout_ = false;
    continueShown_ = false;
    for (const MenuCommand& entry : kMenu) {
        enabled_[static_cast<std::size_t>(entry.command)] = entry.enabledAtStart;
        platform_.SetCommandCaption(entry.command, entry.caption);
        platform_.SetCommandEnabled(entry.command, entry.enabledAtStart);
    }
    Form_Load();
}

void Form::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    // Before the first game the well has no walls and there is no piece to steer.
    if (!game_.Started() || aboutShown_)
        return;
    // Left, Right and Up each disable the timer, move or turn the piece and enable it again.
    void (Game::*move)() = nullptr;
    switch (KeyCode) {
    case VirtualKeys::kLeft: move = &Game::MoveLeft; break;
    case VirtualKeys::kRight: move = &Game::MoveRight; break;
    case VirtualKeys::kUp: move = &Game::Rotate; break;
    case VirtualKeys::kDown: Timer1.SetInterval(Intervals::kFastDropInterval); break;
    default: return;
    }
    if (move) {
        Timer1.SetEnabled(false);
        (game_.*move)();
        Timer1.SetEnabled(true);
    }
    SayAndShow();
}

void Form::GameArea_KeyUp(std::int16_t KeyCode)
{
    if (game_.Started() && !aboutShown_ && KeyCode == VirtualKeys::kDown)
        Timer1.SetInterval(game_.DropInterval());
}

void Form::TimerFired()
{
    if (!Timer1.Enabled() || aboutShown_)
        return;
    const int starts = Timer1.Starts();
    Timer1_Timer();
    Timer1.TickEnded(starts);
}

void Form::Timer1_Timer()
{
    game_.Timer1_Timer();
    SayAndShow();
}

void Form::Choose(Command command)
{
    if (!CanChoose(command) || aboutShown_)
        return;
    switch (command) {
    case Command::start: start_Click(); break;
    case Command::GamePause: GamePause_Click(); break;
    case Command::qui: qui_Click(); break;
    case Command::abo: abo_Click(); break;
    }
}

void Form::start_Click()
{
    game_.start_Click();
    SayAndShow();
}

void Form::GamePause_Click()
{
    const bool pausing = !Paused();
    SetPauseCaption(pausing ? kContinueCaption : kPauseCaption);
    Timer1.SetEnabled(!pausing);
    announcer_.PauseToggled(pausing);
    SayAndShow();
}

void Form::qui_Click()
{
    platform_.EndProgram();
    // Only where the program goes on after it (a page): renewed once the event is over.
    ending_ = true;
}

void Form::abo_Click()
{
    // The game holds still under the box and goes on as it was once it is closed, which may be
    // long after this returns: a page's dialog does not block.
    runningUnderAbout_ = Timer1.Enabled();
    aboutShown_ = true;
    Timer1.SetEnabled(false);
    platform_.ShowAboutBox();
}

void Form::AboutClosed()
{
    if (!aboutShown_)
        return;
    aboutShown_ = false;
    Timer1.SetEnabled(runningUnderAbout_);
}

void Form::SayAndShow()
{
    announcer_.Flush();
    ShowChanges();
}

void Form::ShowChanges()
{
    ShowChanges(AreaName::GameArea);
    ShowChanges(AreaName::NextArea);
}

void Form::ShowChanges(AreaName area)
{
    const Rect changed = Area(area).TakeChanged();
    if (!changed.Empty())
        platform_.ShowArea(area, changed);
}

// Screen

void Form::DrawFrame()
{
    Drawing::DrawFrame(GameArea);
}

void Form::DrawBack()
{
    Drawing::DrawBack(GameArea, game_);
}

void Form::ShowItem()
{
    Drawing::ShowItem(GameArea, game_);
}

void Form::ClearItem()
{
    Drawing::ClearItem(GameArea, game_);
}

void Form::ShowNextItem()
{
    Drawing::ShowNextItem(NextArea, game_);
    announcer_.NextItemShown();
}

void Form::SetLabel(Label label, std::string_view text)
{
    platform_.SetLabelText(LabelIndex(label), text);
    announcer_.LabelSet(label);
}

void Form::SetTimerInterval(int milliseconds)
{
    Timer1.SetInterval(milliseconds);
}

void Form::SetTimerEnabled(bool enabled)
{
    Timer1.SetEnabled(enabled);
}

void Form::SetPauseCaption(std::string_view text)
{
    // The one place the caption changes, and so the pause state. It is one of the two captions,
    // which differ in their first byte.
    static_assert(kContinueCaption[0] != kPauseCaption[0]);
    continueShown_ = text[0] == kContinueCaption[0];
    platform_.SetCommandCaption(Command::GamePause, text);
}

void Form::SetPauseEnabled(bool enabled)
{
    enabled_[static_cast<std::size_t>(Command::GamePause)] = enabled;
    platform_.SetCommandEnabled(Command::GamePause, enabled);
    announcer_.PauseEnabled(enabled);
}
