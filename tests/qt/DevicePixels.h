#pragma once
// The test side of device pixels: the factor a test executable runs at, and where a unit of a
// drawing area lands, a unit u on device pixel round(u * factor).

#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <cmath>

// The factor this process was started with, 1 when none was given.
inline double ScaleFactor()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

inline int DevicePixel(double unit, double factor)
{
    return static_cast<int>(std::floor(unit * factor + 0.5));
}

// A picture of units drawn at factor: every device pixel takes the colour of the unit it lies
// in; origin is where the picture's unit 0 sits among the units of its area.
inline QImage AtFactor(const QImage& units, double factor, QPoint origin = {})
{
    const int left = DevicePixel(origin.x(), factor);
    const int top = DevicePixel(origin.y(), factor);
    QImage device(DevicePixel(origin.x() + units.width(), factor) - left,
                  DevicePixel(origin.y() + units.height(), factor) - top, QImage::Format_RGB32);
    for (int uy = 0; uy < units.height(); ++uy)
        for (int y = DevicePixel(origin.y() + uy, factor); y < DevicePixel(origin.y() + uy + 1, factor); ++y)
            for (int ux = 0; ux < units.width(); ++ux)
                for (int x = DevicePixel(origin.x() + ux, factor); x < DevicePixel(origin.x() + ux + 1, factor); ++x)
                    device.setPixel(x - left, y - top, units.pixel(ux, uy));
    return device;
}
