#pragma once
// The screen's dots per inch, through the per-monitor functions of Windows 10 where they exist
// (looked up at run time) and the system's figure on older Windows.

#include <windows.h>

namespace Dpi {

inline constexpr int kBase = 96;  // the layout's own

int OfWindow(HWND window);
// The outer size of a window with this client size, style and menu bar.
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, int dpi);

}  // namespace Dpi
