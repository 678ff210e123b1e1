#include "form/DropTimer.h"

#include "form/Platform.h"

DropTimer::DropTimer(Platform& platform, int interval)
    : platform_(platform)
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

void DropTimer::TickEnded(int startsBefore)
{
    if (enabled_ && starts_ == startsBefore)
        Restart();
}

void DropTimer::Restart()
{
    // An interval of zero or less never ticks.
    if (enabled_ && interval_ > 0) {
        platform_.ArmTimer(interval_);
        ++starts_;
    } else {
        platform_.DisarmTimer();
    }
}
