#include "win32/DropTimer.h"

#include <mmsystem.h>

namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

constexpr LONGLONG kTicksPerMillisecond = 10000;  // due times count 100 ns

HANDLE CreateClock()
{
    // Windows 10 1803 and later: a timer of its own resolution, so a 10 ms interval lasts 10 ms
    // and not the system tick's 15.6.
    if (const HANDLE precise = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                                      TIMER_ALL_ACCESS))
        return precise;
    // Older Windows refuses the flag: a plain timer with the system tick at 1 ms for the run.
    timeBeginPeriod(1);
    return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

DropTimer::DropTimer(int interval)
    : handle_(CreateClock())
    , interval_(interval)
{
}

void DropTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void DropTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

void DropTimer::Restart()
{
    // An interval of zero or less never ticks. A cancelled timer may still be signalled; Due()
    // tells the loop to let such a tick pass, and arming it again clears the signal.
    if (enabled_ && interval_ > 0) {
        LARGE_INTEGER due;
        due.QuadPart = -kTicksPerMillisecond * interval_;  // negative: relative to now
        SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE);
        ++starts_;
    } else {
        CancelWaitableTimer(handle_);
    }
}
