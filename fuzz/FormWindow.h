#pragma once
// The real form in a window of the fuzzer's own: the test platform with its canvases, made and
// loaded as a front end makes it, and the window's events handed over as the page hands them,
// which goes on after the end of the program. The one place where the fuzzer calls the form.

#include <cstdint>
#include <optional>

#include "form/Form.h"
#include "form/Gesture.h"
#include "fuzz/FuzzInput.h"
#include "rules/Random.h"
#include "tests/form/TestPlatform.h"

class FormWindow {
public:
    // The window as the program opens it, with a new form. The platform's memory outlives it:
    // a window of its own for every input would cost more than most inputs' events.
    void Open();

    // A key press of any code with any modifiers held, whichever area has the focus; whether
    // it was the game's.
    bool PressKey(std::int16_t code, std::int16_t modifiers);
    // A key release, with the focus on the well or on the preview.
    void ReleaseKey(std::int16_t code, AreaName focus);
    // A menu command, by mouse, keys or shortcut; an About box that blocks is closed before the
    // command returns, one that does not (a page's dialog) stays up until CloseAbout.
    void Choose(Command command, bool aboutBlocks = false);
    void CloseAbout();
    // A finger's stroke on an area, by the pointer's id, as the page hands it over: through the
    // fingers, each a Gesture, to the form as keys.
    void Stroke(AreaName area, int pointer, Fingers::Phase phase, Gesture::Point at, double unitPixels);
    // The platform's armed timer goes off, late by that many ms.
    void FireTimer(int late);
    // A tick that was on its way when the timer was disarmed.
    void FireStaleTimer();

    const Form& GetForm() const { return *form_; }

    TestPlatform platform;
    RecordingVoice voice;
    int endChanges = 0;  // how often the page would have shown the program's end, or hidden it

private:
    // What the page does once an event that could end the program or start a game is over.
    void AfterEvent();

    ClockRandom random_{NextSeed};
    std::optional<Form> form_;
    Fingers fingers_;
};
