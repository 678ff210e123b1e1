#pragma once
// Whether the window system Qt is about to use can be reached. Without one, Qt aborts with a
// core dump and advice to reinstall; checked before QApplication exists, this is a plain error.

// What the program prints, on one line, when there is no display.
inline constexpr const char* NoDisplayLine =
    "morvek: 无法连接到图形显示，请检查 DISPLAY / WAYLAND_DISPLAY。"
    " No graphical display could be reached: check DISPLAY / WAYLAND_DISPLAY.";

// True unless every platform Qt would try (from -platform, QT_QPA_PLATFORM, XDG_SESSION_TYPE,
// else X11) is X11 or Wayland and none of them answers. Other platforms (offscreen) are Qt's.
bool DisplayReachable(int argc, char** argv);
