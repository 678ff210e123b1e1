#include "qt/AppIcon.h"

#include <QPixmap>
#include <algorithm>

#include "qt/Boxes.h"
#include "qt/Colours.h"

namespace AppIcon {

QImage Picture(int size)
{
    // The well's block, its one-pixel edges widened with the size.
    const int edge = std::max(1, size / kSmall);
    const auto& palette = Colours::kTextModePalette;
    const QRgb layers[] = {Colours::kBlockEdge, palette[Colours::kBlockSecondEdge],
                           palette[Colours::kBlockThirdEdge], palette[Colours::kBlockFace]};
    QImage picture(size, size, QImage::Format_RGB32);
    QRect box = picture.rect();
    for (const QRgb colour : layers) {
        Boxes::Fill(picture, box, colour);
        box.adjust(edge, edge, -edge, -edge);
    }
    return picture;
}

QIcon Icon()
{
    QIcon icon;
    for (const int size : {kSmall, kLarge})
        icon.addPixmap(QPixmap::fromImage(Picture(size)));
    return icon;
}

}  // namespace AppIcon
