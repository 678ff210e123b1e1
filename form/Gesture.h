#pragma once
// A stroke of a finger or a pen on a drawing area, read as the arrow keys it stands for and
// handed to the form as those keys, pressed on the area where it started, so that every key
// rule holds for it. Each finger is a stroke, and a Gesture, of its own.
//  - A tap, a stroke that travels less than kSlop (the platforms' touch slop), is Up.
//  - Once it has travelled kSlop its way is settled by where it went: sideways, down, or, up,
//    nothing.
//  - Sideways is a Left or a Right for each pitch travelled from the start (a cell, but no
//    less than kMinPitch, so that a small window does not move two columns for a twitch), as it
//    travels, and back again when it comes back. Once it then goes down by a pitch from where
//    it went sideways, it holds Down from there, and never goes sideways again.
//  - Down is held until the stroke is lifted; lifted while still moving down fast (a flick,
//    kFlickSpeed), Down is not released, so that the fast drop runs until the piece lands, as
//    Down released on the preview does.

#include "look/Voice.h"

class Form;

class Gesture {
public:
    // Positions in the screen's pixels (CSS px), from any origin that stays put during the
    // stroke; times in milliseconds.
    struct Point {
        double x;
        double y;
        double time;
    };

    static constexpr double kSlop = 10;
    static constexpr double kMinPitch = 16;
    static constexpr double kFlickSpeed = 0.5;   // pixels per millisecond, downwards
    static constexpr double kFlickStill = 50;    // ms still before the lift: no flick then

    // unitPixels: the screen's pixels per unit of the areas.
    void Begin(AreaName area, double unitPixels, Point at);
    void Move(Form& form, Point at);
    void Lift(Form& form, Point at);
    // The browser took the stroke for itself: a Down held is released, no tap is made.
    void Cancel(Form& form);

private:
    enum class Way { None, Waiting, Sideways, Down };

    void Press(Form& form, int key) const;
    void Release(Form& form, int key) const;

    Way way_ = Way::None;
    AreaName area_ = AreaName::GameArea;
    double pitch_ = kMinPitch;
    Point start_{};
    Point last_{};      // where the last move came to
    Point before_{};    // and the one before it
    double sideways_ = 0;  // the height at which the stroke went sideways
    int columns_ = 0;  // how many columns right of the start the stroke has moved the piece
};

// The fingers down on the areas, each a stroke of its own, by the platform's pointer ids: a new
// stroke takes a free finger, the rest of it goes to the finger that began it. One more finger
// than hands hold is ignored, as is the rest of a stroke no finger holds.
class Fingers {
public:
    enum class Phase { Begin, Move, Lift, Cancel };
    static constexpr int kFingers = 4;

    void Stroke(Form& form, AreaName area, int pointer, Phase phase, Gesture::Point at, double unitPixels);

private:
    static constexpr int kNoPointer = -1;
    struct Finger {
        int pointer = kNoPointer;
        Gesture gesture;
    };
    Finger fingers_[kFingers];
};
