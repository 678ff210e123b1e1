#include "qt/SystemClock.h"

#include <chrono>

std::uint64_t SystemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
