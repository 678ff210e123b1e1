#pragma once
// The floor for the drop timer: a bare precise QTimer that, like the game's tick, stops itself
// when it fires and starts a full interval again, and does nothing else.

#include <QTimer>

#include "bench/timer/TickRecorder.h"

class BareTimer {
public:
    BareTimer(int interval, TickRecorder& recorder)
        : interval_(interval)
    {
        clock_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clock_, &QTimer::timeout, &clock_, [this, &recorder] {
            recorder.TickStarted(interval_);
            clock_.stop();
            clock_.start(interval_);
            recorder.TickEnded(interval_);
        });
        clock_.start(interval_);
    }

private:
    QTimer clock_;
    int interval_;
};
