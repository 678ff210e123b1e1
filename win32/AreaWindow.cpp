/*
 * Shows a drawing area as a child window that copies a finished picture from a memory DC. The
 * record's bitmap lives as long as the area is in use, and a second one at device size is made
 * when the scale is not the identity. Whichever is shown stays selected in the DC, so painting is
 * one unscaled copy. Register comes before the first area is made, and Rescale gives the window
 * its place and size.
 */
#include "win32/AreaWindow.h"

#include "look/Layout.h"
#include "win32/ColourRef.h"
#include "win32/Ids.h"

namespace {

constexpr wchar_t kClass[] = L"MorvekArea";

// A top-down 32-bit DIB section of this size, its pixels in pixels.
HBITMAP MakeSurface(Size size, Pixels& pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    // A negative height puts the top row first in memory. Rows of 32-bit pixels need no padding,
    // so the stride is the width.
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        bits = nullptr;
    // On failure the picture is null with no width or height, so loops over its bounds touch
    // nothing.
    pixels = {static_cast<std::uint32_t*>(bits), bits ? size.width : 0, bits ? size.height : 0, size.width};
    return bitmap;
}

}  // namespace

void AreaWindow::Register(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
}

AreaWindow::AreaWindow(HINSTANCE instance, HWND parent, int id, const Rect& box, AreaRecord& record)
    : box_(box)
    , record_(record)
{
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Messages sent during creation arrive before this and find a null pointer. The window keeps
    // this address, so the object must not move while the window exists.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    memory_ = CreateCompatibleDC(nullptr);
    Pixels pixels;
    recordBitmap_ = MakeSurface(Layout::SurfaceOf(box).Extent(), pixels);
    record_.Attach(pixels);
    SelectObject(memory_, recordBitmap_);
}

void AreaWindow::Rescale(const UnitScale& scale)
{
    const Rect outer = scale.ToDevice(box_);
    SetWindowPos(window_, nullptr, outer.left, outer.top, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A bitmap selected into a DC cannot be deleted, so the record's bitmap takes the old device
    // bitmap's place first.
    SelectObject(memory_, recordBitmap_);
    if (deviceBitmap_)
        DeleteObject(deviceBitmap_);
    deviceBitmap_ = nullptr;
    Pixels device;
    // At the identity scale device stays empty and the record's own bitmap remains selected.
    if (!scale.IsIdentity()) {
        deviceBitmap_ = MakeSurface(scale.ToDevice(record_.Record().Bounds().Extent()), device);
        if (device.bits)
            SelectObject(memory_, deviceBitmap_);
    }
    record_.Rescale(scale, device);
    InvalidateRect(window_, nullptr, FALSE);
}

void AreaWindow::Show(const Rect& units)
{
    // Within the record, so within the device picture too.
    const Rect device = record_.Scale().ToDevice(units);
    // A RECT's right and bottom lie one past the last pixel: left 10 and width 5 give right 15,
    // covering pixels 10 to 14.
    const RECT dirty{device.left, device.top, device.Right(), device.Bottom()};
    InvalidateRect(window_, &dirty, FALSE);
}

void AreaWindow::Paint()
{
    PAINTSTRUCT paint;
    const HDC target = BeginPaint(window_, &paint);
    const ConstPixels shown = record_.Surface();
    BitBlt(target, 0, 0, shown.width, shown.height, memory_, 0, 0, SRCCOPY);
    // A client area larger than the picture (the system's edge not scaled with it): the rest
    // is the background.
    ExcludeClipRect(target, 0, 0, shown.width, shown.height);
    const HBRUSH back = CreateSolidBrush(ColourOf(record_.Background()));
    // With the picture cut out of the clip region, this fill reaches just the margin and cannot
    // cover what was copied.
    FillRect(target, &paint.rcPaint, back);
    DeleteObject(back);
    EndPaint(window_, &paint);
}

LRESULT CALLBACK AreaWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* area = reinterpret_cast<AreaWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT:
        if (area) {
            area->Paint();
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;  // the picture covers it
    case WM_LBUTTONDOWN:
        SetFocus(window);  // a click takes the focus, as Tab does
        return 0;
    case WM_SETFOCUS:
        // The window gives the focus back to the area that had it.
        SendMessageW(GetParent(window), Ids::kAreaFocused, 0, reinterpret_cast<LPARAM>(window));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
