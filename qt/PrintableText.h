#pragma once
// A text the user or Qt gave, quoted in one of the game's lines on stderr.

#include <cstddef>
#include <string>
#include <string_view>

// Only what is printable of it, cut to longest bytes: the line stays one line.
inline std::string PrintableText(std::string_view text, std::size_t longest)
{
    std::string out;
    for (const char c : text.substr(0, longest)) {
        if (static_cast<unsigned char>(c) >= ' ' && c != 0x7f)
            out += c;
    }
    return out;
}
