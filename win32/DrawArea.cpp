#include "win32/DrawArea.h"

#include "look/Boxes.h"
#include "look/Layout.h"
#include "win32/Ids.h"

namespace {

constexpr wchar_t kClass[] = L"MorvekArea";

// A top-down 32-bit DIB section of this size, its pixels in pixels.
HBITMAP MakeSurface(Size size, Pixels& pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        bits = nullptr;
    pixels = {static_cast<std::uint32_t*>(bits), bits ? size.width : 0, bits ? size.height : 0, size.width};
    return bitmap;
}

}  // namespace

void DrawArea::Register(HINSTANCE instance)
{
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClass;
    RegisterClassExW(&type);
}

DrawArea::DrawArea(HINSTANCE instance, HWND parent, int id, const Rect& box, Rgb background)
    : box_(box)
    , background_(PixelOf(background))
{
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    memory_ = CreateCompatibleDC(nullptr);
    const Rect surface = Layout::SurfaceOf(box);
    recordBitmap_ = MakeSurface(surface.Extent(), record_);
    Boxes::Fill(record_, record_.Bounds(), background_);
    SelectObject(memory_, recordBitmap_);
}

void DrawArea::Rescale(const UnitScale& scale)
{
    scale_ = scale;
    const Rect outer = scale.ToDevice(box_);
    SetWindowPos(window_, nullptr, outer.left, outer.top, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SelectObject(memory_, recordBitmap_);
    if (deviceBitmap_)
        DeleteObject(deviceBitmap_);
    deviceBitmap_ = nullptr;
    device_ = {};
    pending_ = {};
    if (!scale.IsIdentity()) {
        deviceBitmap_ = MakeSurface(scale.ToDevice(record_.Bounds().Extent()), device_);
        if (device_.bits) {
            scale.Enlarge({record_.bits, record_.width, record_.height, record_.stride}, device_);
            SelectObject(memory_, deviceBitmap_);
        }
    }
    InvalidateRect(window_, nullptr, FALSE);
}

ConstPixels DrawArea::Surface() const
{
    const Pixels& shown = deviceBitmap_ ? device_ : record_;
    return {shown.bits, shown.width, shown.height, shown.stride};
}

ConstPixels DrawArea::Record() const
{
    return {record_.bits, record_.width, record_.height, record_.stride};
}

void DrawArea::FilledBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    Fill(BoxBetween(x1, y1, x2, y2), PixelOf(colour));
}

void DrawArea::BoxOutline(int x1, int y1, int x2, int y2, Rgb colour)
{
    for (const Rect& edge : Boxes::Edges(BoxBetween(x1, y1, x2, y2)))
        Fill(edge, PixelOf(colour));
}

void DrawArea::Fill(const Rect& units, std::uint32_t pixel)
{
    Boxes::Fill(record_, units, pixel);
    Rect touched = units;
    if (deviceBitmap_) {
        touched = scale_.ToDevice(units);
        Boxes::Fill(device_, touched, pixel);
    }
    const Rect cut = Intersect(touched, Surface().Bounds());
    if (cut.Empty())
        return;
    if (pending_.Empty()) {
        pending_ = cut;
        return;
    }
    const int left = cut.left < pending_.left ? cut.left : pending_.left;
    const int top = cut.top < pending_.top ? cut.top : pending_.top;
    const int right = cut.Right() > pending_.Right() ? cut.Right() : pending_.Right();
    const int bottom = cut.Bottom() > pending_.Bottom() ? cut.Bottom() : pending_.Bottom();
    pending_ = {left, top, right - left, bottom - top};
}

void DrawArea::Flush()
{
    if (pending_.Empty())
        return;
    const RECT dirty{pending_.left, pending_.top, pending_.Right(), pending_.Bottom()};
    InvalidateRect(window_, &dirty, FALSE);
    pending_ = {};
}

void DrawArea::Paint()
{
    PAINTSTRUCT paint;
    const HDC target = BeginPaint(window_, &paint);
    const ConstPixels shown = Surface();
    BitBlt(target, 0, 0, shown.width, shown.height, memory_, 0, 0, SRCCOPY);
    // A client area larger than the picture (the system's edge not scaled with it): the rest
    // is the background.
    ExcludeClipRect(target, 0, 0, shown.width, shown.height);
    const HBRUSH back = CreateSolidBrush(RGB(background_ >> 16 & 0xff, background_ >> 8 & 0xff, background_ & 0xff));
    FillRect(target, &paint.rcPaint, back);
    DeleteObject(back);
    EndPaint(window_, &paint);
}

LRESULT CALLBACK DrawArea::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* area = reinterpret_cast<DrawArea*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
