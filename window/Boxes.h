#pragma once
// The two drawing primitives on an image. A box covers both of its corners; the corners may
// come in any order, and whatever lies outside the image is cut off.

#include <QImage>
#include <QRect>
#include <QRgb>

namespace Boxes {

// The box with corners (x1, y1) and (x2, y2), far corner included.
QRect Between(int x1, int y1, int x2, int y2);

void Fill(QImage& image, const QRect& box, QRgb colour);
void Outline(QImage& image, const QRect& box, QRgb colour);

}  // namespace Boxes
