"""Watches the X root window for MapNotify events: when a program's top-level window is mapped.

The server reports a map the moment it carries out the client's MapWindow request; waiting in
select() on the connection wakes up as soon as that event arrives, so the time is good to well
under a millisecond (polling with xdotool or xwininfo is tens of milliseconds coarse).
"""

import ctypes
import ctypes.util
import select
import time

_MAP_NOTIFY = 19
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_XA_CARDINAL = 6
_EVENT_LONGS = 24  # sizeof(XEvent) is 24 longs


class _MapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", _MapEvent), ("pad", ctypes.c_long * _EVENT_LONGS)]


def _load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
        ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
    ]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


class MapWatcher:
    """Open before starting the program, so that its map cannot be missed."""

    def __init__(self, display_name):
        self._x = _load_xlib()
        self._display = self._x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display_name}")
        root = self._x.XDefaultRootWindow(self._display)
        self._x.XSelectInput(self._display, root, _SUBSTRUCTURE_NOTIFY_MASK)
        self._x.XSync(self._display, 0)
        self._pid_atom = self._x.XInternAtom(self._display, b"_NET_WM_PID", 0)
        self._fd = self._x.XConnectionNumber(self._display)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def _pid_of(self, window):
        kind, size, count, rest = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self._x.XGetWindowProperty(self._display, window, self._pid_atom, 0, 1, 0, _XA_CARDINAL,
                                            ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                            ctypes.byref(rest), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
        self._x.XFree(data)
        return pid

    def wait_for_map(self, pid, timeout_s):
        """Returns (monotonic ns when the map was seen, window id) for pid's first mapped window."""
        deadline = time.monotonic() + timeout_s
        event = _Event()
        while True:
            while self._x.XPending(self._display):
                self._x.XNextEvent(self._display, ctypes.byref(event))
                seen = time.monotonic_ns()
                if event.type != _MAP_NOTIFY or event.map.override_redirect:
                    continue
                if self._pid_of(event.map.window) == pid:
                    return seen, event.map.window
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no window of process {pid} was mapped in {timeout_s} s")
            select.select([self._fd], [], [], left)
