#include "win32/StaticLabels.h"

#include "win32/Ids.h"
#include "win32/Wide.h"
#include "win32/WrappedText.h"

namespace {

constexpr wchar_t kSongFace[] = L"宋体";
constexpr int kPointsPerInch = 72;
constexpr std::size_t kWrappedCapacity = 256;  // the instructions and their line breaks

// The label a Screen call writes, by its place in kLabels.
constexpr std::size_t IndexOf(Label label)
{
    switch (label) {
    case Label::LabStartLine: return 2;
    case Label::LabSpeed: return 3;
    case Label::Labline: return 4;
    case Label::Labscore: return 5;
    }
    return 0;
}

COLORREF ColourOf(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

// Rescale measures a label for one or the other.
constexpr bool WrappedOrSized()
{
    for (const LabelLook& look : kLabels)
        if (look.wordWrap && look.sizedToText)
            return false;
    return true;
}
static_assert(WrappedOrSized());

static_assert(kLabels[IndexOf(Label::Labscore)].text == kScorePrefix);
static_assert(kLabels[IndexOf(Label::Labline)].text == kLinePrefix);
static_assert(kLabels[IndexOf(Label::LabSpeed)].text == kSpeedPrefix);
static_assert(kLabels[IndexOf(Label::LabStartLine)].text == kStartLinePrefix);

StaticLabels::StaticLabels(HWND parent, COLORREF back)
    : parent_(parent)
    , back_(CreateSolidBrush(back))
    , backColour_(back)
{
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& look = kLabels[i];
        const DWORD wrap = look.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
        labels_[i] = CreateWindowExW(0, L"STATIC", Wide(look.text), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOPREFIX | wrap, 0, 0, 0,
                                     0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Ids::kFirstLabel + i)),
                                     nullptr, nullptr);
    }
    // The credits lie inside the instructions' box, below their text: kept above them.
    SetWindowPos(labels_[0], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HFONT StaticLabels::FontFor(double points) const
{
    for (int i = 0; i < kSizes; ++i)
        if (points_[i] == points)
            return fonts_[i];
    return fonts_[0];
}

void StaticLabels::Rescale(const UnitScale& scale, int dpi)
{
    for (int i = 0; i < kSizes; ++i) {
        if (fonts_[i])
            DeleteObject(fonts_[i]);
        // The em in pixels for the dpi (a negative height), not the cell: UMing's cell at 12
        // pixels is 13. NONANTIALIASED_QUALITY draws from the face's bitmaps at that size.
        const int pixels = static_cast<int>(points_[i] * dpi / kPointsPerInch + 0.5);
        fonts_[i] = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, kSongFace);
    }
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& look = kLabels[i];
        const HFONT font = FontFor(look.points);
        SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        Rect box = scale.ToDevice(look.box);
        if (look.wordWrap || look.sizedToText) {
            // Measured in the label's own font.
            const HDC dc = GetDC(labels_[i]);
            const HGDIOBJ before = SelectObject(dc, font);
            const Wide text(look.text);
            if (look.wordWrap) {
                wchar_t lines[kWrappedCapacity];
                WrapText(dc, text, box.width, lines, kWrappedCapacity);
                SetWindowTextW(labels_[i], lines);
            } else {
                // As wide and high as the text, within its box.
                RECT extent{0, 0, box.width, box.height};
                DrawTextW(dc, text, -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
                box.width = extent.right < box.width ? extent.right : box.width;
                box.height = extent.bottom;
            }
            SelectObject(dc, before);
            ReleaseDC(labels_[i], dc);
        }
        SetWindowPos(labels_[i], nullptr, box.left, box.top, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(labels_[i], nullptr, TRUE);
    }
}

void StaticLabels::SetText(Label label, std::string_view text)
{
    SetWindowTextW(labels_[IndexOf(label)], Wide(text));
}

LRESULT StaticLabels::Colour(HWND label, HDC dc) const
{
    const auto index = static_cast<std::size_t>(GetDlgCtrlID(label) - Ids::kFirstLabel);
    const LabelLook& look = kLabels[index < kLabels.size() ? index : 0];
    SetTextColor(dc, look.ownColour ? ColourOf(look.colour) : GetSysColor(COLOR_WINDOWTEXT));
    // Transparent on a plain background: the background itself, so a shorter text leaves nothing.
    SetBkColor(dc, backColour_);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(back_);
}
