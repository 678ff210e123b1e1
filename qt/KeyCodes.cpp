#include "qt/KeyCodes.h"

#include "form/VirtualKeys.h"

namespace KeyCodes {

std::int16_t VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return VirtualKeys::kLeft;
    case Qt::Key_Up: return VirtualKeys::kUp;
    case Qt::Key_Right: return VirtualKeys::kRight;
    case Qt::Key_Down: return VirtualKeys::kDown;
    default: break;
    }
    // Letters, digits and function keys keep their order in both schemes.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::int16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::int16_t>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(VirtualKeys::kF1 + (qtKey - Qt::Key_F1));
    return 0;
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= VirtualKeys::kShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= VirtualKeys::kCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= VirtualKeys::kAltMask;
    if (modifiers & (Qt::MetaModifier | Qt::GroupSwitchModifier))
        shift |= VirtualKeys::kOtherMask;
    return shift;
}

Qt::Key QtKeyOf(std::int16_t virtualKey)
{
    return static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - VirtualKeys::kF1));
}

}  // namespace KeyCodes
