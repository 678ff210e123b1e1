#pragma once
// The one source of random numbers: uniform values in [0, 1), reseeded at every new game.

#include <cstdint>
#include <random>

#include "rules/Clock.h"

class Random {
public:
    virtual ~Random() = default;
    virtual void SeedFromClock() = 0;
    virtual double Next() = 0;  // uniform in [0, 1)
};

// Mersenne twister seeded from a clock; tests pass a fixed clock to make games repeatable.
class ClockRandom final : public Random {
public:
    explicit ClockRandom(Clock clock);
    void SeedFromClock() override;
    double Next() override;

private:
    Clock clock_;
    std::mt19937_64 engine_;
};

// Int(R * n): an integer from 0 to n - 1 with equal chance.
int Int(double value);
