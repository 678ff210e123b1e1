// What the page calls: its events, each handed to the one window, and the form's answers to
// where Tab moves the focus and which keys the About box keeps. A game's seed comes from the
// clock, or, for the checks that compare the page with the desktop build, from a fixed number.

#include <emscripten.h>

#include <new>
#include <optional>

#include "form/GameKeys.h"
#include "form/VirtualKeys.h"
#include "rules/Random.h"
#include "web/Block1.h"
#include "web/Page.h"

namespace {

std::uint64_t fixedSeed = 0;

std::uint64_t FixedSeed()
{
    return fixedSeed;
}

std::uint64_t PageSeed()
{
    return static_cast<std::uint64_t>(PageClock());
}

ClockRandom clockRandom(PageSeed);
ClockRandom fixedRandom(FixedSeed);
// Made at the first Start, when the page knows which random source it wants.
alignas(Block1) unsigned char windowMemory[sizeof(Block1)];
Block1* window = nullptr;

// The modifiers in the form's masks.
std::int16_t ShiftOf(int shift, int control, int alt, int meta)
{
    return static_cast<std::int16_t>((shift ? VirtualKeys::kShiftMask : 0) | (control ? VirtualKeys::kCtrlMask : 0)
                                     | (alt ? VirtualKeys::kAltMask : 0) | (meta ? VirtualKeys::kOtherMask : 0));
}

// An area by its number, or none for a number less than 0.
std::optional<AreaName> AreaOf(int area)
{
    if (area < 0)
        return std::nullopt;
    return static_cast<AreaName>(area);
}

}  // namespace

extern "C" {

// seed: a fixed seed for every game (a whole number), or less than 0 for the clock.
EMSCRIPTEN_KEEPALIVE void Start(double ratio, double seed)
{
    if (window)
        return;
    if (seed >= 0)
        fixedSeed = static_cast<std::uint64_t>(seed);
    window = new (windowMemory) Block1(seed >= 0 ? fixedRandom : clockRandom);
    window->Open(ratio);
}

EMSCRIPTEN_KEEPALIVE void Rescale(double ratio)
{
    window->Rescale(ratio);
}

// 1 if the key is the game's, which the browser must then not act on. shift, control, alt and
// meta: whether each modifier was held.
EMSCRIPTEN_KEEPALIVE int KeyDown(int code, int shift, int control, int alt, int meta)
{
    return window->KeyDown(code, ShiftOf(shift, control, alt, meta));
}

// focused: the area that has the focus, or less than 0 for none.
EMSCRIPTEN_KEEPALIVE void KeyUp(int code, int focused)
{
    window->KeyUp(code, AreaOf(focused));
}

// The area Tab moves the focus to; focused as for KeyUp.
EMSCRIPTEN_KEEPALIVE int TabTarget(int focused)
{
    return static_cast<int>(Form::TabTarget(AreaOf(focused)));
}

// 1 if the key is kept from the browser while the About box is up.
EMSCRIPTEN_KEEPALIVE int KeptUnderAbout(int code)
{
    return IsKeptUnderAbout(static_cast<std::int16_t>(code));
}

// pointer: the browser's id of the finger; phase: 0 down, 1 moved, 2 up, 3 cancelled; x and y
// in CSS px, time in ms; unitPixels: CSS px per unit.
EMSCRIPTEN_KEEPALIVE void Touch(int area, int pointer, int phase, double x, double y, double time, double unitPixels)
{
    window->Stroke(static_cast<AreaName>(area), pointer, static_cast<Block1::StrokePhase>(phase), {x, y, time},
                   unitPixels);
}

EMSCRIPTEN_KEEPALIVE void Tick()
{
    window->Tick();
}

EMSCRIPTEN_KEEPALIVE void Choose(int command)
{
    window->Choose(static_cast<Command>(command));
}

EMSCRIPTEN_KEEPALIVE void AboutClosed()
{
    window->AboutClosed();
}
}
