#include "win32/WaitableClock.h"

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

WaitableClock::WaitableClock()
    : handle_(CreateClock())
{
}

void WaitableClock::Arm(int milliseconds)
{
    // Arming it again clears a signal it may still hold.
    LARGE_INTEGER due;
    due.QuadPart = -kTicksPerMillisecond * milliseconds;  // negative: relative to now
    SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE);
    armed_ = true;
}

void WaitableClock::Disarm()
{
    CancelWaitableTimer(handle_);
    armed_ = false;
}
