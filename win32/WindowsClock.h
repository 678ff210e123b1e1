#pragma once
// The seed of every new game on Windows.

#include <cstdint>

// The system time in 100 ns, with the performance counter added, so that two games started
// within one system tick still differ.
std::uint64_t WindowsClock();
