#pragma once
// The key codes and modifiers the key handlers look at: the virtual-key codes of the window system the game
// was designed for. A front end maps its own keys to them.

#include <cstdint>

namespace VirtualKeys {

inline constexpr std::int16_t kLeft = 37;
inline constexpr std::int16_t kUp = 38;
inline constexpr std::int16_t kRight = 39;
inline constexpr std::int16_t kDown = 40;

// The function keys F1 to F12 are the codes kF1 to kF12 in a row; the menu's shortcuts are
// among them.
inline constexpr std::int16_t kF1 = 112;
inline constexpr std::int16_t kF5 = 116;
inline constexpr std::int16_t kF8 = 119;
inline constexpr std::int16_t kF9 = 120;
inline constexpr std::int16_t kF12 = 123;

// The modifiers held with a key, as the key handlers' Shift has them: a bit each. A platform's
// others (the Super key) count as kOtherMask, which the design's window system had none of.
inline constexpr std::int16_t kShiftMask = 1;
inline constexpr std::int16_t kCtrlMask = 2;
inline constexpr std::int16_t kAltMask = 4;
inline constexpr std::int16_t kOtherMask = 8;

}  // namespace VirtualKeys
