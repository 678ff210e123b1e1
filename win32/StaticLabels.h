#pragma once
// The window's labels as standard static controls, so screen readers read them as they are:
// the look layer's boxes, texts and colours, in "宋体" at the label's size, drawn from the
// face's bitmaps, on the window's background.

#include <windows.h>

#include <string_view>

#include "look/Labels.h"
#include "look/UnitScale.h"
#include "rules/Screen.h"

class StaticLabels {
public:
    StaticLabels(HWND parent, COLORREF back);

    // Places the labels and makes their fonts for a new scale.
    void Rescale(const UnitScale& scale, int dpi);
    void SetText(Label label, std::string_view text);
    HWND Handle(std::size_t index) const { return labels_[index]; }

    // WM_CTLCOLORSTATIC: the label's colour on the window's background.
    LRESULT Colour(HWND label, HDC dc) const;

private:
    static constexpr int kSizes = 3;  // the three point sizes of the labels

    HFONT FontFor(double points) const;

    HWND parent_;
    HBRUSH back_;
    COLORREF backColour_;
    HWND labels_[kLabels.size()]{};
    double points_[kSizes] = {FontSizes::kWindowPoints, FontSizes::kInstructionsPoints, FontSizes::kCreditsPoints};
    HFONT fonts_[kSizes]{};
};
