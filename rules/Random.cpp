#include "rules/Random.h"

#include <cassert>
#include <cmath>

ClockRandom::ClockRandom(Clock clock) : clock_(clock)
{
    assert(clock_ != nullptr);
}

void ClockRandom::SeedFromClock()
{
    engine_.seed(clock_());
}

double ClockRandom::Next()
{
    // 53 random bits make a double in [0, 1) that never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Int(double value)
{
    return static_cast<int>(std::floor(value));
}
