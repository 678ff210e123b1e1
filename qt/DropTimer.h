#pragma once
// Timer1: an enabled flag and an interval. Ticks arrive on the window's thread, and only while
// enabled; enabling, or a new interval while enabled, starts a full interval.

#include <QTimer>
#include <functional>

class DropTimer {
public:
    explicit DropTimer(int interval, std::function<void()> onTick);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int milliseconds);
    int Interval() const { return interval_; }

    // One tick, as the clock delivers it: nothing happens while disabled.
    void Tick();
    // Milliseconds to the next tick, -1 when none is due.
    int RemainingTime() const { return clock_.remainingTime(); }

private:
    void Restart();

    QTimer clock_;
    std::function<void()> onTick_;
    int interval_;
    bool enabled_ = false;
};
