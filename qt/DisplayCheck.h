#pragma once
// Whether the window system Qt is about to use can be reached. Without one, Qt aborts with a
// core dump and advice to reinstall; checked before QApplication exists, this is a plain error.

struct xcb_connection_t;

// What the program prints, on one line, when there is no display.
inline constexpr const char* NoDisplayLine =
    "morvek: 无法连接到图形显示，请检查 DISPLAY / WAYLAND_DISPLAY。"
    " No graphical display could be reached: check DISPLAY / WAYLAND_DISPLAY.";

// Tries every platform Qt would try (from -platform, QT_QPA_PLATFORM, XDG_SESSION_TYPE, else
// X11): reachable unless each is X11 or Wayland and none answers. Other platforms (offscreen)
// are Qt's. Where no platform was named and X11 does not answer, a Wayland compositor that does
// is the one to use: Platform() names it, for Qt to be told. An X connection that answered
// stays open until Close(), to be called once Qt has its own: a bare X server (Xvfb) resets
// when its last client leaves, and would refuse Qt then.
class DisplayProbe {
public:
    DisplayProbe(int argc, char** argv);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool Reachable() const { return reachable_; }
    // The platform Qt must be told to use; null for the one it would pick itself.
    const char* Platform() const { return platform_; }
    void Close();

private:
    xcb_connection_t* x_ = nullptr;
    bool reachable_ = false;
    const char* platform_ = nullptr;
};
