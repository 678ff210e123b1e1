#pragma once
// The key codes the key handlers look at: the virtual-key codes of the window system the game
// was designed for. A front end maps its own keys to them.

#include <cstdint>

namespace VirtualKeys {

inline constexpr std::int16_t kLeft = 37;
inline constexpr std::int16_t kUp = 38;
inline constexpr std::int16_t kRight = 39;
inline constexpr std::int16_t kDown = 40;

// The menu's shortcuts.
inline constexpr std::int16_t kF1 = 112;
inline constexpr std::int16_t kF5 = 116;
inline constexpr std::int16_t kF8 = 119;
inline constexpr std::int16_t kF9 = 120;

}  // namespace VirtualKeys
