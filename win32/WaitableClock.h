#pragma once
// The drop timer's clock: a waitable timer, armed for one interval at a time, that the message
// loop waits on beside the window's messages, so that ticks arrive on the window's thread.

#include <windows.h>

class WaitableClock {
public:
    WaitableClock();

    // Goes off once, milliseconds from now, unless armed again or disarmed first.
    void Arm(int milliseconds);
    // A disarmed timer may still be signalled: the form lets such a tick pass.
    void Disarm();

    // What the message loop waits on; null if no timer could be made.
    HANDLE Handle() const { return handle_; }
    bool Armed() const { return armed_; }

private:
    HANDLE handle_;
    bool armed_ = false;
};
