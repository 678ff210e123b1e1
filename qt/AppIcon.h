#pragma once
// The program's icon: one block of the well, drawn at run time in 16 and 32 pixels.

#include <QIcon>
#include <QImage>

namespace AppIcon {

inline constexpr int kSmall = 16;
inline constexpr int kLarge = 32;

QImage Picture(int size);
QIcon Icon();

}  // namespace AppIcon
