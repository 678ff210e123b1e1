#pragma once
// Pictures in a canvas's byte order: R, G, B, A in memory, where the look layer's 0xffRRGGBB
// words hold B, G, R, A. Turned here, in the module, rather than pixel by pixel in the page's
// script, which at the start runs cold and took longer than everything else the window does.

#include <cstdint>

#include "look/Geometry.h"
#include "look/Pixels.h"

// The part of from, row after row with no gap, at to (which may be from itself when the part
// is the whole of a picture without a gap between its rows).
inline void ToCanvasBytes(const ConstPixels& from, const Rect& part, std::uint32_t* to)
{
    for (int y = part.top; y < part.Bottom(); ++y)
        for (const std::uint32_t *pixel = from.Row(y) + part.left, *end = pixel + part.width; pixel < end; ++pixel)
            *to++ = (*pixel & 0xff00ff00) | ((*pixel >> 16) & 0xff) | ((*pixel & 0xff) << 16);
}
