#include "qt/UnitScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// u * ratio carries rounding noise when the ratio has no exact binary form (1.1): a tie must
// still round up for every u alike. Far above that noise, far below any real fraction.
constexpr double kTieBias = 1e-9;

}  // namespace

UnitScale::UnitScale(qreal ratio)
    : ratio_(ratio)
{
}

int UnitScale::ToDevice(int unit) const
{
    // Half up everywhere, negative units too, so that a shift by whole units is a shift by
    // whole pixels when ratio * shift is whole.
    return static_cast<int>(std::floor(unit * ratio_ + 0.5 + kTieBias));
}

QRect UnitScale::ToDevice(const QRect& unitBox) const
{
    const int left = ToDevice(unitBox.left());
    const int top = ToDevice(unitBox.top());
    return QRect(left, top, ToDevice(unitBox.right() + 1) - left, ToDevice(unitBox.bottom() + 1) - top);
}

QSize UnitScale::ToDevice(const QSize& units) const
{
    return QSize(ToDevice(units.width()), ToDevice(units.height()));
}

QImage UnitScale::Enlarge(const QImage& units) const
{
    QImage device(ToDevice(units.size()), units.format());
    device.setDevicePixelRatio(ratio_);
    std::vector<int> columns(static_cast<std::size_t>(units.width()) + 1);
    for (int x = 0; x <= units.width(); ++x)
        columns[x] = ToDevice(x);
    for (int y = 0; y < units.height(); ++y) {
        const int top = ToDevice(y);
        const int bottom = ToDevice(y + 1);
        if (top == bottom)
            continue;
        const auto* source = reinterpret_cast<const QRgb*>(units.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(device.scanLine(top));
        for (int x = 0; x < units.width(); ++x)
            std::fill(row + columns[x], row + columns[x + 1], source[x]);
        // The other rows of this unit row are the same pixels.
        for (int copy = top + 1; copy < bottom; ++copy)
            std::copy(row, row + device.width(), reinterpret_cast<QRgb*>(device.scanLine(copy)));
    }
    return device;
}
