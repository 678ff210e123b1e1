#pragma once
// Command and control identifiers of the main window.

namespace Ids {

// Menu commands: the first, then the rest in the order of the form's menu table.
inline constexpr int kFirstCommand = 1;

// Controls: the drawing areas, then the labels in the order of the form.
inline constexpr int kGameArea = 10;
inline constexpr int kNextArea = 11;
inline constexpr int kFirstLabel = 20;

// Sent by a drawing area to the window when it takes the focus (WM_APP).
inline constexpr unsigned kAreaFocused = 0x8000;

// The icon and the manifest in the resources.
inline constexpr int kIcon = 1;

}  // namespace Ids
