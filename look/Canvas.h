#pragma once
// The surface of a drawing area, as the drawing sees it: the two primitives, in the area's
// units. A box covers both of its corners; the corners may come in any order, and whatever
// lies outside the surface is cut off. Each front end implements it on its own images.

#include "look/Rgb.h"

class Canvas {
public:
    // Edges and inside in one colour.
    virtual void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // The four one-unit edges only.
    virtual void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) = 0;

protected:
    // Never deleted through this interface, so no virtual destructor (nor operator delete).
    ~Canvas() = default;
};
