#pragma once
// The Qt front end's clock for new games: the standard library's wall clock.

#include <cstdint>

std::uint64_t SystemClock();
