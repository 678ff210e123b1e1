#include "qt/DropTimer.h"

#include <utility>

DropTimer::DropTimer(int interval, std::function<void()> onTick)
    : onTick_(std::move(onTick))
    , interval_(interval)
{
    clock_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_, &QTimer::timeout, &clock_, [this] { Tick(); });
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

void DropTimer::Tick()
{
    if (enabled_)
        onTick_();
}

void DropTimer::Restart()
{
    // An interval of zero or less never ticks.
    if (enabled_ && interval_ > 0)
        clock_.start(interval_);
    else
        clock_.stop();
}
