#pragma once
// A text broken into lines as the Qt build breaks it, for a static control to show with line
// breaks of its own: Wine's and Windows' word wrap treat a run of spaces after Chinese text
// differently from Qt and from each other. Between two Chinese characters a line may break,
// but never before closing punctuation, nor on either side of a quotation mark; a run of
// spaces hangs at the end of its line.

#include <windows.h>

#include <cstddef>

// Writes the lines of text (NUL-terminated UTF-16), as wide as width at most in dc's font,
// joined by CR LF, into lines (capacity characters).
void WrapText(HDC dc, const wchar_t* text, int width, wchar_t* lines, std::size_t capacity);
