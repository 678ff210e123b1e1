#include "look/Boxes.h"

#include <algorithm>

namespace Boxes {

std::array<Rect, 4> Edges(const Rect& box)
{
    return {Rect{box.left, box.top, box.width, 1}, Rect{box.left, box.Bottom() - 1, box.width, 1},
            Rect{box.left, box.top, 1, box.height}, Rect{box.Right() - 1, box.top, 1, box.height}};
}

void Fill(const Pixels& image, const Rect& box, std::uint32_t pixel)
{
    const Rect cut = Intersect(box, image.Bounds());
    if (cut.Empty())
        return;
    // Row by row straight into the pixels: a full redraw of the well is hundreds of boxes.
    for (int y = cut.top; y < cut.Bottom(); ++y) {
        std::uint32_t* row = image.Row(y);
        std::fill(row + cut.left, row + cut.Right(), pixel);
    }
}

void Outline(const Pixels& image, const Rect& box, std::uint32_t pixel)
{
    for (const Rect& edge : Edges(box))
        Fill(image, edge, pixel);
}

}  // namespace Boxes
