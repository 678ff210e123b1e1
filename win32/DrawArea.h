#pragma once
// A drawing area: a child window with the sunken client edge whose surface keeps everything
// drawn on it in a DIB section, so that WM_PAINT only copies pixels and never asks the game.
// It keeps what was drawn twice, as the Qt build does: one pixel per unit (the record) and,
// when the screen is not at 96 dpi, the same picture in device pixels.

#include <windows.h>

#include "look/Canvas.h"
#include "look/Geometry.h"
#include "look/Pixels.h"
#include "look/UnitScale.h"

class DrawArea final : public Canvas {
public:
    // Registers the window class all areas share.
    static void Register(HINSTANCE instance);

    // box: the outer rectangle, border included, in 96 dpi pixels of the parent's client area.
    // instance: the one Register was given, by which the window finds its class.
    DrawArea(HINSTANCE instance, HWND parent, int id, const Rect& box, Rgb background);

    HWND Handle() const { return window_; }
    // Places the area for a new scale and draws the device picture anew from the record.
    void Rescale(const UnitScale& scale);

    // Asks for a repaint of everything drawn since the last call: one request per handler
    // instead of one per box, each of which is a round trip to the server under Wine.
    void Flush();

    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override;

    // The picture as WM_PAINT copies it: the record at 96 dpi, device pixels otherwise.
    ConstPixels Surface() const;
    // The record, one pixel per unit.
    ConstPixels Record() const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void Fill(const Rect& units, std::uint32_t pixel);

    HWND window_;
    Rect box_;
    std::uint32_t background_;
    UnitScale scale_;
    HDC memory_;  // holds the picture WM_PAINT copies
    HBITMAP recordBitmap_;
    Pixels record_;
    HBITMAP deviceBitmap_ = nullptr;  // none at 96 dpi
    Pixels device_;
    Rect pending_;  // drawn since the last Flush, in device pixels
};
