#include "qt/Boxes.h"

#include <algorithm>

namespace Boxes {

QRect Between(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

std::array<QRect, 4> Edges(const QRect& box)
{
    return {QRect(box.left(), box.top(), box.width(), 1), QRect(box.left(), box.bottom(), box.width(), 1),
            QRect(box.left(), box.top(), 1, box.height()), QRect(box.right(), box.top(), 1, box.height())};
}

void Fill(QImage& image, const QRect& box, QRgb colour)
{
    const QRect cut = box & image.rect();
    if (cut.isEmpty())
        return;
    // Row by row straight into the pixels: a full redraw of the well is hundreds of boxes.
    // bits() once: scanLine() checks for sharing on every row.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + cut.left(), row + cut.right() + 1, colour);
    }
}

void Outline(QImage& image, const QRect& box, QRgb colour)
{
    for (const QRect& edge : Edges(box))
        Fill(image, edge, colour);
}

}  // namespace Boxes
