#pragma once
// The look layer's sizes, rectangles, colours and pixels as Qt's.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstdint>

#include "look/Geometry.h"
#include "look/Pixels.h"
#include "look/Rgb.h"

inline QRect ToQRect(const Rect& box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

inline Rect FromQRect(const QRect& box)
{
    return {box.left(), box.top(), box.width(), box.height()};
}

inline QSize ToQSize(const Size& size)
{
    return QSize(size.width, size.height);
}

inline Size FromQSize(const QSize& size)
{
    return {size.width(), size.height()};
}

// An opaque QRgb is the look layer's pixel.
inline QRgb ToQRgb(Rgb colour)
{
    return PixelOf(colour);
}

inline QColor ToQColor(Rgb colour)
{
    return QColor::fromRgb(ToQRgb(colour));
}

// The pixels of an RGB32 image, for the look layer to draw on.
inline Pixels PixelsOf(QImage& image)
{
    // bits() once: scanLine() checks for sharing on every row.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}

inline ConstPixels PixelsOf(const QImage& image)
{
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
            image.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))};
}
