#include "form/WrappedLines.h"

#include "look/FontSizes.h"

namespace {

bool Closing(char16_t c)
{
    for (const char16_t closing : u"，。！？：；、）")
        if (c == closing && c != u'\0')
            return true;
    return false;
}

// Quotation marks hold on to both neighbours: they may open or close, so a line breaks
// neither before nor after one.
bool Quote(char16_t c)
{
    return c == u'“' || c == u'”' || c == u'‘' || c == u'’';
}

bool Ideographic(char16_t c)
{
    return c >= 0x2e80;  // CJK and full-width forms
}

// Whether a line may end before text[at].
bool BreakBefore(std::u16string_view text, std::size_t at)
{
    const char16_t before = text[at - 1];
    const char16_t next = text[at];
    if (next == u' ')
        return false;
    if (before == u' ')
        return true;
    if (Quote(before) || Quote(next) || Closing(next) || before == u'（')
        return false;
    return Ideographic(before) || Ideographic(next);
}

// Where a line of text[from, to) ends once its hanging spaces are left out.
std::size_t Trimmed(std::u16string_view text, std::size_t from, std::size_t to)
{
    while (to > from && text[to - 1] == u' ')
        --to;
    return to;
}

}  // namespace

std::size_t WrapLines(std::u16string_view text, int width, int pitch, TextMeasure& measure, WrappedLine* lines,
                      std::size_t capacity)
{
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size() && count < capacity) {
        // The last place a line may end where what comes before still fits; at least one
        // character, so that a character wider than the line still makes progress.
        std::size_t end = start + 1;
        for (std::size_t at = start + 1; at <= text.size(); ++at)
            if ((at == text.size() || BreakBefore(text, at))
                && measure.Width({text.data() + start, Trimmed(text, start, at) - start}) <= width)
                end = at;
        lines[count] = {start, Trimmed(text, start, end), static_cast<int>(count) * pitch};
        ++count;
        start = end;
    }
    return count;
}

void WrappedLayout::LayOut(std::u16string_view text, TextMeasure& measure)
{
    constexpr LabelLook kLook = kLabels[kWrappedLabel];
    constexpr int kPitch = FontSizes::PixelsOf(kLook.points);
    count = WrapLines(text, kLook.box.width, kPitch, measure, lines, kMaxWrappedLines);
}
