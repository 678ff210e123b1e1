#pragma once
// Periods between the starts of consecutive ticks of one timer. A period counts only when the
// tick before it restarted the timer itself with the same interval: a restart from outside (a
// key, a new game) would stretch it for reasons that are not the timer's.

#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

class TickRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // Stops loop once wanted periods are in.
    TickRecorder(std::size_t wanted, QEventLoop& loop)
        : wanted_(wanted)
        , loop_(loop)
    {
        errors_.reserve(wanted);
    }

    void TickStarted(int interval)
    {
        const auto now = Clock::now();
        if (armed_ && interval == armedInterval_ && errors_.size() < wanted_) {
            const double period = std::chrono::duration<double, std::milli>(now - last_).count();
            errors_.push_back(std::abs(period - interval));
            if (errors_.size() == wanted_)
                loop_.quit();
        }
        last_ = now;
        armed_ = false;
        inTick_ = true;
    }

    // The tick enabled the timer again.
    void TickEnded(int interval)
    {
        if (inTick_) {
            armed_ = true;
            armedInterval_ = interval;
        }
        inTick_ = false;
    }

    void RestartedFromOutside()
    {
        armed_ = false;
        inTick_ = false;
    }

    std::size_t Count() const { return errors_.size(); }
    // The error at fraction q of the sorted errors (0.5 the median), in milliseconds.
    double Quantile(double q) const
    {
        if (errors_.empty())
            return NAN;
        std::vector<double> sorted = errors_;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(at, sorted.size() - 1)];
    }

private:
    std::size_t wanted_;
    QEventLoop& loop_;
    std::vector<double> errors_;
    Clock::time_point last_{};
    bool armed_ = false;
    bool inTick_ = false;
    int armedInterval_ = 0;
};
