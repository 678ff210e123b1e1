#pragma once
// Times only the part of each iteration that matters: the setup that puts the well back, and
// the repaints between events, stay outside the clock (manual time, a steady clock).

#include <benchmark/benchmark.h>
#include <chrono>

template <typename Setup, typename Measured>
void TimeEach(benchmark::State& state, Setup setup, Measured measured)
{
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        setup();
        const auto from = Clock::now();
        measured();
        const auto to = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(to - from).count());
    }
}
