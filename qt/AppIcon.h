#pragma once
// The program's icon as Qt's: the look layer's picture, drawn at run time in 16 and 32 pixels.

#include <QIcon>
#include <QImage>

namespace AppIcon {

QImage Picture(int size);
QIcon Icon();

}  // namespace AppIcon
