#include "window/Boxes.h"

#include <algorithm>

namespace Boxes {

QRect Between(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void Fill(QImage& image, const QRect& box, QRgb colour)
{
    const QRect cut = box & image.rect();
    if (cut.isEmpty())
        return;
    // Row by row straight into the pixels: a full redraw of the well is hundreds of boxes.
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + cut.left(), row + cut.right() + 1, colour);
    }
}

void Outline(QImage& image, const QRect& box, QRgb colour)
{
    Fill(image, QRect(box.left(), box.top(), box.width(), 1), colour);
    Fill(image, QRect(box.left(), box.bottom(), box.width(), 1), colour);
    Fill(image, QRect(box.left(), box.top(), 1, box.height()), colour);
    Fill(image, QRect(box.right(), box.top(), 1, box.height()), colour);
}

}  // namespace Boxes
