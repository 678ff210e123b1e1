#pragma once
// Texts joined at compile time into one NUL-terminated array: a composed text without any
// string type or allocation at run time.

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t... N>
constexpr auto JoinedText(const char (&... parts)[N])
{
    // Each part brings its own terminator; the joined text keeps one.
    std::array<char, (N + ... + 0) - sizeof...(N) + 1> joined{};
    std::size_t at = 0;
    const auto append = [&](const auto& part) {
        for (std::size_t i = 0; part[i] != '\0'; ++i)
            joined[at++] = part[i];
    };
    (append(parts), ...);
    return joined;
}

// A joined text's characters without its terminator, for calls that take a length.
template <std::size_t N>
constexpr std::string_view TextOf(const std::array<char, N>& joined)
{
    return {joined.data(), N - 1};
}
