#include "look/UnitScale.h"

#include <algorithm>
#include <cassert>

void UnitScale::Enlarge(const ConstPixels& units, const Pixels& device) const
{
    assert(device.width == ToDevice(units.width) && device.height == ToDevice(units.height));
    for (int y = 0; y < units.height; ++y) {
        const int top = ToDevice(y);
        const int bottom = ToDevice(y + 1);
        if (top == bottom)
            continue;
        const std::uint32_t* source = units.Row(y);
        std::uint32_t* row = device.Row(top);
        int left = ToDevice(0);
        for (int x = 0; x < units.width; ++x) {
            const int right = ToDevice(x + 1);
            std::fill(row + left, row + right, source[x]);
            left = right;
        }
        // The other rows of this unit row are the same pixels.
        for (int copy = top + 1; copy < bottom; ++copy)
            std::copy(row, row + device.width, device.Row(copy));
    }
}
