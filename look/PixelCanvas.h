#pragma once
// A canvas straight on an image, one pixel per unit: the icon's pictures, and any surface
// drawn at 96 dpi.

#include "look/Canvas.h"
#include "look/Pixels.h"

class PixelCanvas final : public Canvas {
public:
    explicit PixelCanvas(const Pixels& image) : image_(image) {}

    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override;

private:
    Pixels image_;
};
