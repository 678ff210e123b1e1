#pragma once
// The compositor's socket that libwayland-client connects to when WAYLAND_DISPLAY is unset.

inline constexpr const char* DefaultWaylandName = "wayland-0";
