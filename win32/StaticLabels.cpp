#include "win32/StaticLabels.h"

#include "look/Colours.h"
#include "win32/ColourRef.h"
#include "win32/Dpi.h"
#include "win32/Ids.h"
#include "win32/Wide.h"

namespace {

constexpr wchar_t kSongFace[] = L"宋体";

static_assert(sizeof(wchar_t) == sizeof(char16_t));

// A run's width as the label draws it, in its DC's font.
class DcMeasure final : public TextMeasure {
public:
    explicit DcMeasure(HDC dc) : dc_(dc) {}
    int Width(std::u16string_view run) override { return Extent(run).cx; }
    // Its width, and the height of GDI's cell.
    SIZE Extent(std::u16string_view run)
    {
        SIZE size{};
        GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(run.data()), static_cast<int>(run.size()), &size);
        return size;
    }

private:
    HDC dc_;
};

}  // namespace

StaticLabels::StaticLabels(HWND parent)
    : back_(CreateSolidBrush(ColourOf(Colours::kWindowBack)))
{
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& look = kLabels[i];
        const DWORD kind = look.wordWrap ? SS_OWNERDRAW : SS_LEFTNOWORDWRAP;
        labels_[i] = CreateWindowExW(0, L"STATIC", Wide(look.text), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOPREFIX | kind,
                                     0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Ids::kFirstLabel + i)),
                                     nullptr, nullptr);
    }
    // The credits lie inside the instructions' box, below their text: kept above them.
    SetWindowPos(labels_[0], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void StaticLabels::Rescale(const UnitScale& scale, int dpi)
{
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& look = kLabels[i];
        if (fonts_[i])
            DeleteObject(fonts_[i]);
        // The em in pixels for the dpi (a negative height), not the cell: UMing's cell at 12
        // pixels is 13. NONANTIALIASED_QUALITY draws from the face's bitmaps at that size.
        const int pitch = FontSizes::PixelsAt(look.points, dpi);
        const HFONT font = CreateFontW(-pitch, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, kSongFace);
        fonts_[i] = font;
        SendMessageW(labels_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        Rect box = scale.ToDevice(look.box);
        if (look.wordWrap || look.sizedToText) {
            // Measured in the label's own font.
            const HDC dc = GetDC(labels_[i]);
            const HGDIOBJ before = SelectObject(dc, font);
            const Wide text(look.text);
            const std::u16string_view units(reinterpret_cast<const char16_t*>(text.Text()));
            DcMeasure measure(dc);
            // The text on one line: its width, and the height of GDI's cell.
            const SIZE extent = measure.Extent(units);
            if (look.wordWrap) {
                // Laid out at 96 dpi, which the window always passes first: the same breaks at
                // every dpi.
                if (dpi == Dpi::kBase)
                    layout_.LayOut(units, measure);
                pitch_ = pitch;
                // Each line's em box is a pitch high and the glyphs hang from its baseline by the
                // font's descent; GDI's cell adds its internal leading above the em.
                lineShift_ = pitch - extent.cy;
            } else {
                // As wide and high as the text, within its box.
                box.width = extent.cx < box.width ? extent.cx : box.width;
                box.height = extent.cy;
            }
            SelectObject(dc, before);
            ReleaseDC(labels_[i], dc);
        }
        SetWindowPos(labels_[i], nullptr, box.left, box.top, box.width, box.height, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(labels_[i], nullptr, TRUE);
    }
}

void StaticLabels::SetText(std::size_t index, std::string_view text)
{
    SetWindowTextW(labels_[index], Wide(text));
}

LRESULT StaticLabels::Colour(HWND label, HDC dc) const
{
    return Colour(static_cast<std::size_t>(GetDlgCtrlID(label) - Ids::kFirstLabel), dc);
}

LRESULT StaticLabels::Colour(std::size_t index, HDC dc) const
{
    const LabelLook& look = kLabels[index < kLabels.size() ? index : 0];
    SetTextColor(dc, look.ownColour ? ColourOf(look.colour) : GetSysColor(COLOR_WINDOWTEXT));
    // Transparent on a plain background: the background itself, so a shorter text leaves nothing.
    SetBkColor(dc, ColourOf(Colours::kWindowBack));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(back_);
}

void StaticLabels::Draw(const DRAWITEMSTRUCT& item) const
{
    const HDC dc = item.hDC;
    const std::size_t index = item.CtlID - Ids::kFirstLabel;
    Colour(index, dc);
    FillRect(dc, &item.rcItem, back_);
    const HGDIOBJ before = SelectObject(dc, fonts_[index]);
    // The text as the label holds it: what the layout was made for.
    wchar_t text[256];
    const int length = GetWindowTextW(item.hwndItem, text, 256);
    for (std::size_t i = 0; i < layout_.count; ++i) {
        const WrappedLine& line = layout_.lines[i];
        if (static_cast<int>(line.to) <= length)
            TextOutW(dc, 0, static_cast<int>(i) * pitch_ + lineShift_, text + line.from,
                     static_cast<int>(line.to - line.from));
    }
    SelectObject(dc, before);
}
