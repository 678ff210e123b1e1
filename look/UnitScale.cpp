#include "look/UnitScale.h"

#include <cassert>

#include "look/Boxes.h"

void UnitScale::Enlarge(const ConstPixels& units, const Pixels& device) const
{
    assert(device.width == ToDevice(units.width) && device.height == ToDevice(units.height));
    // Each unit pixel as the box of device pixels it covers, as drawing it would.
    for (int y = 0; y < units.height; ++y)
        for (int x = 0; x < units.width; ++x)
            Boxes::Fill(device, ToDevice(Rect{x, y, 1, 1}), units.Row(y)[x]);
}
