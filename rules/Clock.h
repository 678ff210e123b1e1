#pragma once
// Where a new game's seed comes from: a plain function, so that the rules need nothing of the
// standard library's clocks or callables, and a front end can hand in its platform's own clock.

#include <cstdint>

using Clock = std::uint64_t (*)();
