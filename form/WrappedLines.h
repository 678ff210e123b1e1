#pragma once
// Where a word-wrapped label's lines break and where each stands: the same on every front end,
// from the glyph advances the front end measures in its own font. Lines break as Chinese text
// does (between any two CJK characters, after a space), never before closing punctuation nor
// next to a quotation mark; spaces at a break hang and take no room. Line after line stands
// the font's pixel size apart, as the Song face's lines do.
//
// One layout for every front end and dpi (WrappedLayout): at 96 dpi units, so that the breaks
// do not move with the screen.

#include <cstddef>
#include <string_view>

#include "look/Labels.h"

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

// Breaks text into lines no wider than width (a word wider than that stands alone), pitch
// pixels apart. Writes at most capacity lines and returns how many it wrote.
std::size_t WrapLines(std::u16string_view text, int width, int pitch, TextMeasure& measure, WrappedLine* lines,
                      std::size_t capacity);

// The most lines a word-wrapped label lays out.
inline constexpr std::size_t kMaxWrappedLines = 8;

// The word-wrapped label's place in kLabels: the window has one, not sized to its text.
inline constexpr std::size_t kWrappedLabel = [] {
    std::size_t found = kLabels.size();
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        if (kLabels[i].wordWrap)
            found = found == kLabels.size() && !kLabels[i].sizedToText ? i : kLabels.size() + 1;
    return found;
}();
static_assert(kWrappedLabel < kLabels.size());

// The wrapped label's lines, the same at every dpi: laid out in 96 dpi units, in its box, from
// advances measured in its font at 96 dpi (FontSizes::PixelsOf of its points), lines that
// pixel size apart. Scaled, line i stands i times the font's pixel size at that dpi below the
// label's top.
struct WrappedLayout {
    void LayOut(std::u16string_view text, TextMeasure& measure);

    WrappedLine lines[kMaxWrappedLines]{};
    std::size_t count = 0;
};
