#pragma once
// The program's icon: one block of the well, its one-pixel edges widened with the size.

class Canvas;

namespace IconPicture {

// The sizes the window's icon comes in.
inline constexpr int kSmall = 16;
inline constexpr int kLarge = 32;

// Covers the square (0, 0)-(size - 1, size - 1) of canvas.
void Draw(Canvas& canvas, int size);

}  // namespace IconPicture
