#include "form/Gesture.h"

#include <algorithm>
#include <cstdlib>

#include "form/Form.h"
#include "look/Drawing.h"
#include "form/VirtualKeys.h"

void Gesture::Begin(AreaName area, int x, int y)
{
    way_ = Way::Waiting;
    area_ = area;
    x_ = x;
    y_ = y;
    columns_ = 0;
}

void Gesture::Move(Form& form, int x, int y)
{
    const int across = x - x_;
    const int down = y - y_;
    if (way_ == Way::Waiting && std::max(std::abs(across), std::abs(down)) >= Drawing::kCellPitch) {
        if (std::abs(across) >= std::abs(down))
            way_ = Way::Sideways;
        else if (down > 0) {
            way_ = Way::Down;
            form.Form_KeyDown(VirtualKeys::kDown, 0);
        } else
            way_ = Way::None;
    }
    if (way_ != Way::Sideways)
        return;
    // Whole cells from the start, towards zero: a column for each full cell width travelled.
    for (const int columns = across / Drawing::kCellPitch; columns_ != columns;) {
        const bool right = columns > columns_;
        columns_ += right ? 1 : -1;
        Press(form, right ? VirtualKeys::kRight : VirtualKeys::kLeft);
    }
}

void Gesture::Lift(Form& form)
{
    if (way_ == Way::Waiting)
        Press(form, VirtualKeys::kUp);
    Cancel(form);
}

void Gesture::Cancel(Form& form)
{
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
