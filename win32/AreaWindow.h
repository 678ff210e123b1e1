#pragma once
// A drawing area on Windows: a child window with the sunken client edge that shows its form
// record's picture from a DIB section, so that WM_PAINT only copies pixels. The record, and the
// device picture when the screen is not at 96 dpi, live in the DIB sections.

#include <windows.h>

#include "form/AreaRecord.h"
#include "look/Geometry.h"
#include "look/UnitScale.h"

class AreaWindow {
public:
    // Registers the window class all areas share.
    static void Register(HINSTANCE instance);

    // box: the outer rectangle, border included, in 96 dpi pixels of the parent's client area.
    // instance: the one Register was given, by which the window finds its class.
    AreaWindow(HINSTANCE instance, HWND parent, int id, const Rect& box, AreaRecord& record);

    HWND Handle() const { return window_; }
    const AreaRecord& Record() const { return record_; }
    // Places the area for a new scale and has the device picture drawn anew from the record.
    void Rescale(const UnitScale& scale);
    // Asks for the repaint of what changed, in units.
    void Show(const Rect& units);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    HWND window_;
    Rect box_;
    AreaRecord& record_;
    HDC memory_;  // holds the picture WM_PAINT copies
    HBITMAP recordBitmap_;
    HBITMAP deviceBitmap_ = nullptr;  // none at 96 dpi
};
