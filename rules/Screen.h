#pragma once
// Everything the rules touch on screen. The form implements it for every front end; the rules'
// tests record it.

#include <string_view>

enum class Label { Labscore, Labline, LabSpeed, LabStartLine };

class Screen {
public:
    virtual ~Screen() = default;

    // Drawing: the view reads the game state it needs.
    virtual void DrawFrame() = 0;  // the well frame, wiping the well area
    virtual void DrawBack() = 0;   // all 200 cells of the well
    virtual void ShowItem() = 0;
    virtual void ClearItem() = 0;
    virtual void ShowNextItem() = 0;

    virtual void SetLabel(Label label, std::string_view text) = 0;  // UTF-8

    // Timer1
    virtual void SetTimerInterval(int milliseconds) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;

    // The GamePause menu command
    virtual void SetPauseCaption(std::string_view text) = 0;  // UTF-8
    virtual void SetPauseEnabled(bool enabled) = 0;
};
