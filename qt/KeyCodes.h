#pragma once
// Qt's keys and modifiers, and the virtual-key codes and masks the form's handlers and its menu table use.

#include <Qt>
#include <cstdint>

namespace KeyCodes {

// The virtual-key code of a Qt key, 0 for a key without one. Keypad arrows are arrows.
std::int16_t VirtualKeyOf(int qtKey);
// The modifiers as the form's key handlers take them (VirtualKeys' masks); the keypad's is none.
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
// The Qt key of a menu shortcut's virtual-key code (a function key).
Qt::Key QtKeyOf(std::int16_t virtualKey);

}  // namespace KeyCodes
