/*
 * Turns pointer positions into key calls on the form. Fingers passes each phase to the Gesture
 * holding that pointer, whose way, settled by its moves, decides what the lift sends. A Begin must
 * come first, as it claims the finger and resets that state.
 */
#include "form/Gesture.h"

#include <algorithm>
#include <cstdlib>

#include "form/Form.h"
#include "look/Drawing.h"
#include "form/VirtualKeys.h"

void Gesture::Begin(AreaName area, double unitPixels, Point at)
{
    way_ = Way::Waiting;
    area_ = area;
    // The floor also keeps the divisor in Move above zero.
    pitch_ = std::max(Drawing::kCellPitch * unitPixels, kMinPitch);
    start_ = last_ = before_ = at;
    columns_ = 0;
}

void Gesture::Move(Form& form, Point at)
{
    before_ = last_;
    last_ = at;
    const double across = at.x - start_.x;
    const double down = at.y - start_.y;
    if (way_ == Way::Waiting && std::max(std::abs(across), std::abs(down)) >= kSlop) {
        if (std::abs(across) >= std::abs(down)) {
            way_ = Way::Sideways;
            sideways_ = at.y;
        } else if (down > 0) {
            way_ = Way::Down;
            form.Form_KeyDown(VirtualKeys::kDown, 0);
        } else
            way_ = Way::None;
    }
    if (way_ != Way::Sideways)
        return;
    // Whole pitches from the start, towards zero: a column for each travelled.
    for (const int columns = static_cast<int>(across / pitch_); columns_ != columns;) {
        // With a pitch of 16, 40 pixels right make 2 columns, so two Rights; coming back to 10
        // makes 0, so two Lefts.
        const bool right = columns > columns_;
        columns_ += right ? 1 : -1;
        Press(form, right ? VirtualKeys::kRight : VirtualKeys::kLeft);
    }
    // Tested after the columns, so this move's sideways steps reach the form before Down.
    if (at.y - sideways_ >= pitch_) {
        way_ = Way::Down;
        form.Form_KeyDown(VirtualKeys::kDown, 0);
    }
}

void Gesture::Lift(Form& form, Point at)
{
    if (way_ == Way::Waiting)
        Press(form, VirtualKeys::kUp);
    // Speed comes from the last two moves, not the lift's position: 12 pixels down in 20 ms is
    // 0.6, a flick. Moves with equal times are ruled out before the division.
    const double moving = last_.time - before_.time;
    if (way_ == Way::Down && moving > 0 && at.time - last_.time <= kFlickStill
        && (last_.y - before_.y) / moving >= kFlickSpeed)
        way_ = Way::None;  // flicked: the fast drop kept
    Cancel(form);
}

void Gesture::Cancel(Form& form)
{
    // Only Down can still be held here, as Press releases its key at once.
    if (way_ == Way::Down)
        Release(form, VirtualKeys::kDown);
    way_ = Way::None;
}

void Gesture::Press(Form& form, int key) const
{
    form.Form_KeyDown(static_cast<std::int16_t>(key), 0);
    Release(form, key);
}

// As a key released on the area where the stroke began.
void Gesture::Release(Form& form, int key) const
{
    form.KeyReleased(area_, static_cast<std::int16_t>(key));
}

void Fingers::Stroke(Form& form, AreaName area, int pointer, Phase phase, Gesture::Point at, double unitPixels)
{
    const int wanted = phase == Phase::Begin ? kNoPointer : pointer;
    Finger* const finger = std::find_if(std::begin(fingers_), std::end(fingers_),
                                        [wanted](const Finger& each) { return each.pointer == wanted; });
    if (finger == std::end(fingers_))
        return;
    Gesture& gesture = finger->gesture;
    switch (phase) {
    case Phase::Begin: gesture.Begin(area, unitPixels, at); break;
    case Phase::Move: gesture.Move(form, at); break;
    case Phase::Lift: gesture.Lift(form, at); break;
    case Phase::Cancel: gesture.Cancel(form); break;
    }
    // Relies on the order of Phase: Begin and Move keep the finger, Lift and Cancel free it.
    finger->pointer = phase <= Phase::Move ? pointer : kNoPointer;
}
