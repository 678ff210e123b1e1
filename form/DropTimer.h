#pragma once
// Timer1: an enabled flag and an interval in milliseconds. Enabling it, or a new interval while
// it is enabled, starts a full interval; a tick comes only while it is enabled, one interval
// after the last start, and the next interval starts as the tick ends unless the tick started
// one itself (the rules' tick disables it first and enables it at its end). So every interval
// counts from the end of the tick before it, on every platform: one whose timer fires late is
// measured in the benchmarks, not made up for. The platform's timer is only armed for the
// interval, from now, and disarmed.

class Platform;

namespace Intervals {

inline constexpr int kIntervalAtLoad = 250;   // until the first game sets its own
inline constexpr int kFastDropInterval = 10;  // while Down is held

}  // namespace Intervals

class DropTimer {
public:
    DropTimer(Platform& platform, int interval);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int milliseconds);
    int Interval() const { return interval_; }

    // How often it was started for a full interval.
    int Starts() const { return starts_; }

private:
    friend class Form;  // which delivers the ticks
    // A tick is over: starts the next interval, unless the tick already did (the count it had
    // before).
    void TickEnded(int startsBefore);
    void Restart();

    Platform& platform_;
    int interval_;
    bool enabled_ = false;
    int starts_ = 0;
};
