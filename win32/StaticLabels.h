#pragma once
// The window's labels as standard static controls, so screen readers read them as they are:
// the look layer's boxes, texts and colours, in "宋体" at the label's size, drawn from the
// face's bitmaps, on the window's background. A word-wrapped label draws its lines itself,
// where the form's layout puts them.

#include <windows.h>

#include <string_view>

#include "form/WrappedLines.h"
#include "look/Labels.h"
#include "look/UnitScale.h"

class StaticLabels {
public:
    explicit StaticLabels(HWND parent);

    // Places the labels and makes their fonts for a new scale; the first at 96 dpi.
    void Rescale(const UnitScale& scale, int dpi);
    void SetText(std::size_t index, std::string_view text);
    HWND Handle(std::size_t index) const { return labels_[index]; }
    // The word-wrapped label's lines, in 96 dpi units, the same at every scale.
    const WrappedLine* Lines() const { return layout_.lines; }
    std::size_t LineCount() const { return layout_.count; }

    // WM_CTLCOLORSTATIC: the label's colour on the window's background.
    LRESULT Colour(HWND label, HDC dc) const;
    // WM_DRAWITEM: a word-wrapped label's lines.
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    LRESULT Colour(std::size_t index, HDC dc) const;

    HBRUSH back_;
    HWND labels_[kLabels.size()]{};
    HFONT fonts_[kLabels.size()]{};  // each label's own, at its size
    // The one word-wrapped label's lines (the layout allows one), drawn its font's pitch apart.
    WrappedLayout layout_;
    int pitch_ = 0;
    int lineShift_ = 0;  // from a line's top to where its GDI cell starts
};
