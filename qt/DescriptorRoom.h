#pragma once
// Qt, GLib and the X or Wayland connection need a few file descriptors to start; without them
// GLib ends the program with a trap and a core (ulimit -n 6). Checked before anything is made,
// the start ends instead with one line.

#include <string>

// What the start takes, with room to spare (it has started with 9).
inline constexpr int StartDescriptors = 16;

// Whether that many descriptors are free below the limit, once the soft limit is raised towards
// the hard one if it must be. Otherwise the line to print names the limit.
bool RoomForDescriptors(std::string& line);
