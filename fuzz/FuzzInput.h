#pragma once
// What both fuzzers share: a failed check aborts, so that libFuzzer keeps the input, and the
// seed that starts every input's clock.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

inline void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The clock of one input: it starts at the input's seed and moves on with every new game. The
// rules take a plain function as their clock, so it cannot live in an object.
inline std::uint64_t& InputClock()
{
    static std::uint64_t seed = 0;
    return seed;
}

inline std::uint64_t NextSeed()
{
    return InputClock()++;
}

// The input's first 8 bytes, if it has them, are the seed of its first game; 0 otherwise.
inline void TakeSeed(const std::uint8_t*& data, std::size_t& size)
{
    InputClock() = 0;
    if (size >= sizeof(std::uint64_t)) {
        std::memcpy(&InputClock(), data, sizeof(std::uint64_t));
        data += sizeof(std::uint64_t);
        size -= sizeof(std::uint64_t);
    }
}
