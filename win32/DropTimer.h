#pragma once
// Timer1: an enabled flag and an interval. A waitable timer, armed for one interval each time
// it is enabled or given a new interval while enabled, that the message loop waits on beside the
// window's messages; so ticks arrive on the window's thread, and only while enabled.

#include <windows.h>

class DropTimer {
public:
    explicit DropTimer(int interval);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int milliseconds);
    int Interval() const { return interval_; }

    // What the message loop waits on.
    HANDLE Handle() const { return handle_; }
    // True when the timer has gone off while enabled: time for one tick.
    bool Due() const { return enabled_; }
    // How often it was armed, each time for a full interval.
    int Starts() const { return starts_; }

private:
    void Restart();

    HANDLE handle_;
    int interval_;
    bool enabled_ = false;
    int starts_ = 0;
};
