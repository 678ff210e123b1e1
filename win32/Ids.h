#pragma once
// Command and control identifiers of the main window.

namespace Ids {

// Menu commands.
inline constexpr int kStart = 1;
inline constexpr int kPause = 2;
inline constexpr int kExit = 3;
inline constexpr int kAbout = 4;

// Controls: the drawing areas, then the labels in the order of the form.
inline constexpr int kGameArea = 10;
inline constexpr int kNextArea = 11;
inline constexpr int kFirstLabel = 20;

// Sent by a drawing area to the window when it takes the focus (WM_APP).
inline constexpr unsigned kAreaFocused = 0x8000;

// The icon and the manifest in the resources.
inline constexpr int kIcon = 1;

}  // namespace Ids
