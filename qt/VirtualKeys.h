#pragma once
// The platform-neutral key codes the key handlers look at.

#include <Qt>
#include <cstdint>

namespace VirtualKeys {

inline constexpr std::int16_t kLeft = 37;
inline constexpr std::int16_t kUp = 38;
inline constexpr std::int16_t kRight = 39;
inline constexpr std::int16_t kDown = 40;

// Modifier bits of the Shift argument.
inline constexpr std::int16_t kShiftBit = 1;
inline constexpr std::int16_t kCtrlBit = 2;
inline constexpr std::int16_t kAltBit = 4;

// The virtual-key code of a Qt key, 0 for a key without one. Keypad arrows are arrows.
std::int16_t CodeOf(int qtKey);
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);

}  // namespace VirtualKeys
