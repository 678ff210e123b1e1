#include "win32/Dpi.h"

namespace Dpi {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// A function of user32 that older Windows may not have, as its own type; null where missing.
template <typename Function>
Function User32(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

int OfWindow(HWND window)
{
    if (const auto forWindow = User32<GetDpiForWindowFn>("GetDpiForWindow")) {
        if (const UINT dpi = forWindow(window))
            return static_cast<int>(dpi);
    }
    // Windows 7 and 8: one figure for the whole desktop.
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kBase;
}

SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, int dpi)
{
    RECT box{0, 0, client.cx, client.cy};
    const auto forDpi = User32<AdjustForDpiFn>("AdjustWindowRectExForDpi");
    if (!forDpi || !forDpi(&box, style, TRUE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&box, style, TRUE, exStyle);
    return {box.right - box.left, box.bottom - box.top};
}

}  // namespace Dpi
