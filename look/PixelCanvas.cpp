#include "look/PixelCanvas.h"

#include "look/Boxes.h"

void PixelCanvas::FilledBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    Boxes::Fill(image_, BoxBetween(x1, y1, x2, y2), PixelOf(colour));
}

void PixelCanvas::BoxOutline(int x1, int y1, int x2, int y2, Rgb colour)
{
    Boxes::Outline(image_, BoxBetween(x1, y1, x2, y2), PixelOf(colour));
}
