#pragma once
// The program's one window on Windows. It owns the game and the drop timer and is the game's
// screen: the rules draw, write the labels and drive the timer and the Pause command through
// it. Its message loop waits on the timer beside the messages and sees every key press first.

#include <windows.h>

#include <cstdint>

#include "look/Announcer.h"
#include "look/Voice.h"
#include "rules/Game.h"
#include "rules/Screen.h"
#include "win32/DrawArea.h"
#include "win32/DropTimer.h"
#include "win32/MenuBar.h"
#include "win32/StaticLabels.h"
#include "win32/UiaVoice.h"

class Random;

class Block1 final : public Screen {
public:
    // Registers the window classes; once per process, before the first Block1.
    static void Register(HINSTANCE instance);

    // Creates the window, centred and shown, with the well focused.
    Block1(HINSTANCE instance, Random& random);

    // Runs the message loop until the program ends; F9 and the close box end the process.
    int Run();
    // One message as the loop treats it: the key preview, Tab and the accelerators, then the
    // window it is for.
    void Handle(MSG& message);

    HWND Window() const { return window_; }
    HWND Owner() const { return owner_; }
    const Game& GameState() const { return game; }
    const DropTimer& Timer() const { return Timer1; }
    const DrawArea& Area(bool next) const { return next ? NextArea : GameArea; }
    const StaticLabels& Labels() const { return labels_; }
    const UiaVoice& Voice() const { return voice_; }
    int DpiNow() const { return dpi_; }
    // What the timer does when it goes off.
    void Tick();
    // Asks for the repaint of what the handlers drew; Handle and Tick do it at their end.
    void Repaint();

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
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Rescale(int dpi);
    void CentreOnScreen();

    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void GameArea_KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void Timer1_Timer();
    void start_Click();
    void GamePause_Click();
    void qui_Click();
    void abo_Click();

    HWND owner_;  // hidden: an owned window has no taskbar button
    HWND window_;
    int dpi_ = 0;
    Game game;
    DropTimer Timer1;
    MenuBar menu_;
    DrawArea GameArea;
    DrawArea NextArea;
    StaticLabels labels_;
    HWND focused_;  // the area that had the focus last
    bool paused_ = false;  // the Pause item reads 继续
    UiaVoice voice_;
    Announcer announcer_;
};
