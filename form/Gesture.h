#pragma once
// A stroke of a finger or a pen on a drawing area, read as the arrow keys it stands for and
// handed to the form as those keys, pressed on the area where it started, so that every key
// rule holds for it: a tap is Up; a stroke sideways is a Left or a Right for each cell width it
// travels, as it travels, and back again when it comes back; a stroke downwards holds Down
// until it is lifted. Which way a stroke goes is settled once, when it has travelled a cell
// width from where it started; before that it is a tap in waiting, and upwards it is nothing.

#include "look/Voice.h"

class Form;

class Gesture {
public:
    // Positions are in units of the area, from any origin that stays put during the stroke.
    void Begin(AreaName area, int x, int y);
    void Move(Form& form, int x, int y);
    void Lift(Form& form);
    // The browser took the stroke for itself: a Down held is released, no tap is made.
    void Cancel(Form& form);

private:
    enum class Way { None, Waiting, Sideways, Down };

    void Press(Form& form, int key) const;
    void Release(Form& form, int key) const;

    Way way_ = Way::None;
    AreaName area_ = AreaName::GameArea;
    int x_ = 0;
    int y_ = 0;
    int columns_ = 0;  // how many columns right of the start the stroke has moved the piece
};
