#include "qt/AppIcon.h"

#include <QPixmap>

#include "look/IconPicture.h"
#include "look/PixelCanvas.h"
#include "qt/LookTypes.h"

namespace AppIcon {

QImage Picture(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    PixelCanvas canvas(PixelsOf(picture));
    IconPicture::Draw(canvas, size);
    return picture;
}

QIcon Icon()
{
    QIcon icon;
    for (const int size : {IconPicture::kSmall, IconPicture::kLarge})
        icon.addPixmap(QPixmap::fromImage(Picture(size)));
    return icon;
}

}  // namespace AppIcon
