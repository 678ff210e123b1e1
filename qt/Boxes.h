#pragma once
// The two drawing primitives on an image. A box covers both of its corners; the corners may
// come in any order, and whatever lies outside the image is cut off.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <array>

namespace Boxes {

// The box with corners (x1, y1) and (x2, y2), far corner included.
QRect Between(int x1, int y1, int x2, int y2);

// The four edges of a box, each one pixel thick: top, bottom, left, right.
std::array<QRect, 4> Edges(const QRect& box);

void Fill(QImage& image, const QRect& box, QRgb colour);
void Outline(QImage& image, const QRect& box, QRgb colour);

}  // namespace Boxes
