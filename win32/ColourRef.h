#pragma once
// A look colour as GDI takes it.

#include <windows.h>

#include "look/Rgb.h"

constexpr COLORREF ColourOf(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}
