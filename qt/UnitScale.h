#pragma once
// How a drawing area's units become device pixels at a device pixel ratio. A unit coordinate
// u lands on device pixel round(u * ratio), the same rounding for every edge, so a box of
// units x1..x2 covers device pixels [round(x1 * ratio), round((x2 + 1) * ratio)) and boxes that
// touch in units touch in pixels: no seams, no overlaps. With the cell pitch a whole number of
// pixels, every cell lands on the same phase and looks the same.

#include <QImage>
#include <QRect>
#include <QSize>

class UnitScale {
public:
    explicit UnitScale(qreal ratio = 1);

    qreal Ratio() const { return ratio_; }
    bool IsIdentity() const { return ratio_ == 1; }

    int ToDevice(int unit) const;
    // A box of whole units, far corner included, as the device pixels it covers (maybe none).
    QRect ToDevice(const QRect& unitBox) const;
    QSize ToDevice(const QSize& units) const;

    // One pixel per unit in, device pixels out, each unit pixel widened to the box it covers:
    // what drawing the same boxes at this ratio would have made.
    QImage Enlarge(const QImage& units) const;

private:
    qreal ratio_;
};
