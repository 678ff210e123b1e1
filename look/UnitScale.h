#pragma once
// How a drawing area's units become device pixels at a device pixel ratio (the screen's dpi
// over 96). A unit coordinate u lands on device pixel round(u * ratio), the same rounding for
// every edge, so a box of units x1..x2 covers device pixels [round(x1 * ratio),
// round((x2 + 1) * ratio)) and boxes that touch in units touch in pixels: no seams, no
// overlaps. With the cell pitch a whole number of pixels, every cell lands on the same phase
// and looks the same. The window's layout rectangles scale the same way.

#include "look/Geometry.h"
#include "look/Pixels.h"

class UnitScale {
public:
    constexpr explicit UnitScale(double ratio = 1) : ratio_(ratio) {}

    constexpr double Ratio() const { return ratio_; }
    constexpr bool IsIdentity() const { return ratio_ == 1; }

    constexpr int ToDevice(int unit) const
    {
        // Half up everywhere, negative units too, so that a shift by whole units is a shift by
        // whole pixels when ratio * shift is whole.
        return Floor(unit * ratio_ + 0.5 + kTieBias);
    }
    // A box of whole units as the device pixels it covers (maybe none).
    constexpr Rect ToDevice(const Rect& units) const
    {
        const int left = ToDevice(units.left);
        const int top = ToDevice(units.top);
        return {left, top, ToDevice(units.Right()) - left, ToDevice(units.Bottom()) - top};
    }
    constexpr Size ToDevice(const Size& units) const { return {ToDevice(units.width), ToDevice(units.height)}; }

    // One pixel per unit in, device pixels out (of ToDevice(units' size)), each unit pixel
    // widened to the box it covers: what drawing the same boxes at this ratio would have made.
    void Enlarge(const ConstPixels& units, const Pixels& device) const;

private:
    // u * ratio carries rounding noise when the ratio has no exact binary form (1.1): a tie must
    // still round up for every u alike. Far above that noise, far below any real fraction.
    static constexpr double kTieBias = 1e-9;

    static constexpr int Floor(double value)
    {
        const int truncated = static_cast<int>(value);
        return truncated > value ? truncated - 1 : truncated;
    }

    double ratio_;
};
