#pragma once
// Qt's keys as the key codes the key handlers look at.

#include <Qt>
#include <cstdint>

#include "look/VirtualKeys.h"

namespace VirtualKeys {

// The virtual-key code of a Qt key, 0 for a key without one. Keypad arrows are arrows.
std::int16_t CodeOf(int qtKey);
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);

}  // namespace VirtualKeys
