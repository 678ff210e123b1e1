#pragma once
// A front end's 32-bit image as the look layer reads and writes it: rows of pixels, each
// 0xffRRGGBB (see PixelOf), stride pixels apart. The image stays the front end's.

#include <cstddef>
#include <cstdint>

#include "look/Geometry.h"

struct Pixels {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // in pixels

    std::uint32_t* Row(int y) const { return bits + y * stride; }
    constexpr Rect Bounds() const { return {0, 0, width, height}; }
};

struct ConstPixels {
    const std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // in pixels

    const std::uint32_t* Row(int y) const { return bits + y * stride; }
    constexpr Rect Bounds() const { return {0, 0, width, height}; }
};
