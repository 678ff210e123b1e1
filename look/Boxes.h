#pragma once
// The two primitives on an image of pixels, one pixel per unit of the box: what every canvas
// that keeps its surface in memory does underneath. Whatever lies outside the image is cut off.

#include <array>
#include <cstdint>

#include "look/Geometry.h"
#include "look/Pixels.h"

namespace Boxes {

// The four edges of a box, each one unit thick: top, bottom, left, right.
std::array<Rect, 4> Edges(const Rect& box);

void Fill(const Pixels& image, const Rect& box, std::uint32_t pixel);
void Outline(const Pixels& image, const Rect& box, std::uint32_t pixel);

}  // namespace Boxes
