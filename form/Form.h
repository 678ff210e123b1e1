#pragma once
// Block1's behaviour, for every front end: the game, the drop timer's rules, the areas' records
// and the design's handlers with their names, and the game's Screen over the two areas. A
// front end makes the window from the tables (kLabels, kMenu, the layout), hands every event to
// the form (every key press to KeyPressed, which takes the menu's shortcuts too, every key
// release to KeyReleased, the window's closing to Form_Unload), asks it where Tab moves the
// focus where the platform has no tab order of its own (TabTarget), and does what the form asks
// of it through Platform.
//
// Names: the design's handlers keep the design's names (Form_Load, start_Click, Timer1_Timer),
// and so do the design's controls among the members (Timer1, GameArea, NextArea). The
// project's own functions are CamelCase; those by which a front end hands the form a platform's
// event are named for the event (KeyPressed, TimerFired, AboutClosed). The project's own data
// members are lowerCamelCase with a trailing underscore (game_, announcer_).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/AreaRecord.h"
#include "form/Commands.h"
#include "form/DropTimer.h"
#include "look/Announcer.h"
#include "rules/Game.h"
#include "rules/Screen.h"
#include "rules/Texts.h"

class Platform;
class Random;
class Voice;

class Form final : public Screen {
public:
    // Games draw their random numbers from random; all three must outlive the form.
    Form(Platform& platform, Voice& voice, Random& random);

    // The window was made (once): the settings, the window centred, the shape table.
    void Form_Load();
    // The window is closed: the program ends, whatever the game is doing; nothing is saved.
    void Form_Unload();
    // For a program that goes on after EndProgram (a page cannot close its tab), once each event
    // it hands the form is over. If 退出 ended the program in it, the form is as fresh as at load
    // (Renew), and the program stands ended (ProgramEnded) until a new game starts. Returns
    // whether that changed, for the platform to show it or stop showing it.
    bool EventOver();
    bool ProgramEnded() const { return ended_; }
    // Every key press, whichever area has the focus (the key preview), with the modifiers held
    // (VirtualKeys' masks): a menu shortcut chooses its command, any other key goes to
    // Form_KeyDown. Returns whether the key was the game's (IsGameKey), so that a platform that
    // would act on it too does not.
    bool KeyPressed(std::int16_t KeyCode, std::int16_t Shift);
    // A key released on the area that has the focus, if any: only the well hears it
    // (GameArea_KeyUp).
    void KeyReleased(std::optional<AreaName> focused, std::int16_t KeyCode)
    {
        if (focused == AreaName::GameArea)
            GameArea_KeyUp(KeyCode);
    }
    // Tab, forwards or backwards: the area that takes the focus. Only the two areas take it, in
    // the tab order, the well first: from the well Tab moves it to the preview, from the preview,
    // or from whatever else held it (a page's menu), to the well.
    static constexpr AreaName TabTarget(std::optional<AreaName> focused)
    {
        return focused == AreaName::GameArea ? AreaName::NextArea : AreaName::GameArea;
    }
    // A key press that chose no command. The arrows steer whatever modifiers are held.
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    // A key released while the well has the focus; what else is held does not matter.
    void GameArea_KeyUp(std::int16_t KeyCode);
    void Timer1_Timer();
    void start_Click();
    void GamePause_Click();
    void qui_Click();
    void abo_Click();

    // The platform's timer went off: a tick of Timer1, if it is still enabled.
    void TimerFired();
    // The About box was closed: the game goes on as it was when it opened.
    void AboutClosed();
    // While the About box is up, keys, commands and ticks do nothing: the game holds still.
    bool AboutShown() const { return aboutShown_; }
    // A menu command, by mouse, keys or its shortcut; nothing if it cannot be chosen now.
    void Choose(Command command);
    bool CanChoose(Command command) const { return enabled_[static_cast<std::size_t>(command)]; }

    Game& GameState() { return game_; }
    const Game& GameState() const { return game_; }
    const DropTimer& Timer() const { return Timer1; }
    AreaRecord& Area(AreaName area) { return area == AreaName::GameArea ? GameArea : NextArea; }
    const AreaRecord& Area(AreaName area) const { return area == AreaName::GameArea ? GameArea : NextArea; }
    // Paused: the Pause command reads 继续, as the rules and the command itself set it.
    bool Paused() const { return continueShown_; }
    // Has the front end show what was drawn since the last handler ended, as every handler
    // does at its end: for drawing done outside one.
    void ShowChanges();
    // What the last handler told the screen reader; empty if nothing.
    std::string_view LastMessage() const { return announcer_.LastMessage(); }

    // Screen
    void DrawFrame() override;
    void DrawBack() override;
    void ShowItem() override;
    void ClearItem() override;
    void ShowNextItem() override;
    void SetLabel(Label label, std::string_view text) override;
    void SetTimerInterval(int milliseconds) override;
    void SetTimerEnabled(bool enabled) override;
    void SetPauseCaption(std::string_view text) override;
    void SetPauseEnabled(bool enabled) override;

private:
    // The form as fresh as at load, its menu as the table has it, and Form_Load run again. The
    // window keeps showing the areas' last pictures and the labels' texts until the next game
    // draws them; the records themselves are blank, as at load.
    void Renew();
    // At the end of every handler: what it did is said and shown.
    void SayAndShow();
    void ShowChanges(AreaName area);

    Platform& platform_;
    Game game_;
    // The design's controls, by their names; the other members are the project's own.
    DropTimer Timer1;
    AreaRecord GameArea;
    AreaRecord NextArea;
    Announcer announcer_;
    bool continueShown_ = false;  // the Pause command reads 继续: the one pause state
    bool aboutShown_ = false;
    bool runningUnderAbout_ = false;  // whether Timer1 was enabled when the box opened
    bool ending_ = false;  // 退出 was chosen in the event being handled
    bool ended_ = false;   // and the program stands ended, until the next game
    bool enabled_[kMenu.size()];
};
