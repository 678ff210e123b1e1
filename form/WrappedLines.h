#pragma once
// Where a word-wrapped label's lines break and where each stands: the same on every front end,
// from the glyph advances the front end measures in its own font. Lines break as Chinese text
// does (between any two CJK characters, after a space), never before closing punctuation nor
// next to a quotation mark; spaces at a break hang and take no room. Line after line stands
// the font's pixel size apart, as the Song face's lines do.

#include <cstddef>
#include <string_view>

class TextMeasure {
public:
    // The width of the run as the front end draws it, in the pixels it lays the label out in.
    virtual int Width(std::u16string_view run) = 0;

protected:
    ~TextMeasure() = default;
};

struct WrappedLine {
    std::size_t from = 0;  // UTF-16 units of the text, hanging spaces left out
    std::size_t to = 0;
    int top = 0;  // pixels below the label's top
};

// The line pitch of a font of points (of a 96 dpi screen) on a screen of dpi: its pixel size.
constexpr int LinePitch(double points, int dpi)
{
    return static_cast<int>(points * dpi / 72 + 0.5);
}

// Breaks text into lines no wider than width (a word wider than that stands alone), pitch
// pixels apart. Writes at most capacity lines and returns how many it wrote.
std::size_t WrapLines(std::u16string_view text, int width, int pitch, TextMeasure& measure, WrappedLine* lines,
                      std::size_t capacity);
