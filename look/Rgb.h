#pragma once
// A colour as red, green and blue, 0 to 255 each.

#include <cstdint>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The colour as one opaque 32-bit pixel, 0xffRRGGBB: the layout of Qt's RGB32 images and of a
// 32-bit Windows DIB section (blue, green, red, then a byte the display ignores).
constexpr std::uint32_t PixelOf(Rgb colour)
{
    return 0xff000000u | static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8
           | colour.blue;
}
