#include "win32/WrappedText.h"

namespace {

bool Closing(wchar_t c)
{
    for (const wchar_t closing : L"，。！？：；、）")
        if (c == closing && c != L'\0')
            return true;
    return false;
}

// Quotation marks hold on to both neighbours, as Qt's line breaking has it: they may open or
// close, so a line breaks neither before nor after one.
bool Quote(wchar_t c)
{
    return c == L'“' || c == L'”' || c == L'‘' || c == L'’';
}

bool Wide(wchar_t c)
{
    return c >= 0x2e80;  // CJK and full-width forms
}

// Whether a line may end before text[at].
bool BreakBefore(const wchar_t* text, std::size_t at)
{
    const wchar_t before = text[at - 1];
    const wchar_t next = text[at];
    if (next == L' ')
        return false;
    if (before == L' ')
        return true;
    if (Quote(before) || Quote(next) || Closing(next) || before == L'（')
        return false;
    return Wide(before) || Wide(next);
}

int WidthOf(HDC dc, const wchar_t* text, std::size_t from, std::size_t to)
{
    while (to > from && text[to - 1] == L' ')
        --to;  // hanging spaces take no room
    SIZE size{};
    GetTextExtentPoint32W(dc, text + from, static_cast<int>(to - from), &size);
    return size.cx;
}

}  // namespace

void WrapText(HDC dc, const wchar_t* text, int width, wchar_t* lines, std::size_t capacity)
{
    std::size_t length = 0;
    while (text[length] != L'\0')
        ++length;
    std::size_t written = 0;
    const auto put = [&](wchar_t c) {
        if (written + 1 < capacity)
            lines[written++] = c;
    };
    std::size_t start = 0;
    while (start < length) {
        // The last place a line may end where what comes before still fits; at least one
        // character, so that a character wider than the line still makes progress.
        std::size_t end = start + 1;
        for (std::size_t at = start + 1; at <= length; ++at)
            if ((at == length || BreakBefore(text, at)) && WidthOf(dc, text, start, at) <= width)
                end = at;
        std::size_t last = end;
        while (last > start && text[last - 1] == L' ')
            --last;
        if (start != 0) {
            put(L'\r');
            put(L'\n');
        }
        for (std::size_t i = start; i < last; ++i)
            put(text[i]);
        start = end;
    }
    lines[written] = L'\0';
}
