#include "qt/VirtualKeys.h"

namespace VirtualKeys {

std::int16_t CodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    default: break;
    }
    // Letters, digits and function keys keep their order in both schemes.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::int16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::int16_t>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(kF1 + (qtKey - Qt::Key_F1));
    return 0;
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers)
{
    std::int16_t bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShiftBit;
    if (modifiers & Qt::ControlModifier)
        bits |= kCtrlBit;
    if (modifiers & Qt::AltModifier)
        bits |= kAltBit;
    return bits;
}

}  // namespace VirtualKeys
