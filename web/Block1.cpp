#include "web/Block1.h"

#include <memory>

#include "form/LabelIndex.h"
#include "look/IconPicture.h"
#include "look/Labels.h"
#include "look/PixelCanvas.h"
#include "look/SpokenTexts.h"
#include "look/VirtualKeys.h"
#include "look/WindowTexts.h"
#include "web/CanvasBytes.h"
#include "web/DeviceMemory.h"
#include "web/Page.h"
#include "web/PageTexts.h"
#include "web/Utf16.h"

namespace {

constexpr std::size_t kMaxText = 128;  // UTF-16 units of the longest label text
constexpr std::size_t kMaxLines = 8;

// A run's advance as the page draws the labels at 96 dpi.
class PageMeasure final : public TextMeasure {
public:
    explicit PageMeasure(int pixels) : pixels_(pixels) {}
    int Width(std::u16string_view run) override
    {
        return PageTextWidth(pixels_, run.data(), static_cast<int>(run.size()));
    }

private:
    int pixels_;
};

int RgbOf(const LabelLook& look)
{
    const Rgb colour = look.ownColour ? look.colour : Rgb{};  // the default text is black
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

}  // namespace

Block1::Block1(Random& random)
    : random_(random)
    , form_(*this, voice_, random)
{
}

void Block1::Open(double ratio)
{
    PageMakeWindow(WindowTexts::kCaption, WindowTexts::kGameMenu, PageTexts::kEnded);
    // The tab's icon, which the page also shows for the window's.
    std::uint32_t icon[IconPicture::kLarge * IconPicture::kLarge];
    PixelCanvas iconCanvas({icon, IconPicture::kLarge, IconPicture::kLarge, IconPicture::kLarge});
    IconPicture::Draw(iconCanvas, IconPicture::kLarge);
    ToCanvasBytes({icon, IconPicture::kLarge, IconPicture::kLarge, IconPicture::kLarge},
                  {0, 0, IconPicture::kLarge, IconPicture::kLarge}, icon);
    PageSetIcon(icon, IconPicture::kLarge);
    // Made in tab order: the well first, so it has the focus when the page opens.
    PageMakeArea(static_cast<int>(AreaName::GameArea), "GameArea", AccessibleNames::kGameArea,
                 Layout::kGameArea.left, Layout::kGameArea.top, Layout::kGameArea.width, Layout::kGameArea.height);
    PageMakeArea(static_cast<int>(AreaName::NextArea), "NextArea", AccessibleNames::kNextArea,
                 Layout::kNextArea.left, Layout::kNextArea.top, Layout::kNextArea.width, Layout::kNextArea.height);
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelLook& look = kLabels[i];
        PageMakeLabel(static_cast<int>(i), look.name, look.box.left, look.box.top, look.box.width, look.box.height,
                      FontSizes::PixelsOf(look.points), RgbOf(look), look.sizedToText);
        SetLabelText(i, look.text);
    }
    for (const MenuCommand& entry : kMenu)
        PageMakeCommand(static_cast<int>(entry.command), entry.name, entry.caption, entry.keyText,
                        entry.enabledAtStart, entry.inGameMenu);
    Attach();
    Rescale(ratio);
    form_.Form_Load();
}

void Block1::Attach()
{
    form_.Area(AreaName::GameArea).Attach({wellRecord_, kWellUnits.width, kWellUnits.height, kWellUnits.width});
    form_.Area(AreaName::NextArea)
        .Attach({previewRecord_, kPreviewUnits.width, kPreviewUnits.height, kPreviewUnits.width});
}

void Block1::Rescale(double ratio)
{
    ScaleRecords(ratio);
    ShowWhole(AreaName::GameArea);
    ShowWhole(AreaName::NextArea);
}

void Block1::ScaleRecords(double ratio)
{
    scale_ = UnitScale(ratio);
    const Size well = scale_.ToDevice(kWellUnits);
    const Size preview = scale_.ToDevice(kPreviewUnits);
    const std::size_t wellPixels = static_cast<std::size_t>(well.width) * well.height;
    // The device pictures, then the staging room, as large as the larger of them.
    std::size_t devicePixels = scale_.IsIdentity() ? 0 : wellPixels + static_cast<std::size_t>(preview.width) * preview.height;
    std::uint32_t* memory = DeviceMemory(devicePixels + wellPixels);
    // Without the memory for it, the pictures stay at one pixel per unit and the browser
    // enlarges them.
    if (!memory && devicePixels) {
        scale_ = UnitScale();
        devicePixels = 0;
        memory = DeviceMemory(static_cast<std::size_t>(kWellUnits.width) * kWellUnits.height);
    }
    staging_ = memory ? memory + devicePixels : nullptr;
    const Pixels wellDevice = devicePixels ? Pixels{memory, well.width, well.height, well.width} : Pixels{};
    const Pixels previewDevice =
        devicePixels ? Pixels{memory + wellPixels, preview.width, preview.height, preview.width} : Pixels{};
    form_.Area(AreaName::GameArea).Rescale(scale_, wellDevice);
    form_.Area(AreaName::NextArea).Rescale(scale_, previewDevice);
}

void Block1::ShowWhole(AreaName area)
{
    const ConstPixels shown = form_.Area(area).Surface();
    PageSizeArea(static_cast<int>(area), shown.width, shown.height, scale_.Ratio());
    Copy(area, shown.Bounds());
}

void Block1::Copy(AreaName area, const Rect& part)
{
    if (part.Empty() || !staging_)
        return;
    ToCanvasBytes(form_.Area(area).Surface(), part, staging_);
    PageShowArea(static_cast<int>(area), staging_, part.left, part.top, part.width, part.height);
}

bool Block1::KeyDown(int code)
{
    const auto key = static_cast<std::int16_t>(code);
    // The menu's shortcuts, as the menu bar's accelerators take them.
    for (const MenuCommand& entry : kMenu)
        if (entry.key != 0 && entry.key == key) {
            Choose(entry.command);
            return true;
        }
    form_.Form_KeyDown(key, 0);
    AfterEvent();
    return key >= VirtualKeys::kLeft && key <= VirtualKeys::kDown;
}

void Block1::KeyUp(int code, bool wellFocused)
{
    if (wellFocused)
        form_.GameArea_KeyUp(static_cast<std::int16_t>(code), 0);
}

void Block1::Stroke(AreaName area, StrokePhase phase, int x, int y)
{
    switch (phase) {
    case StrokePhase::Begin: gesture_.Begin(area, x, y); break;
    case StrokePhase::Move: gesture_.Move(form_, x, y); break;
    case StrokePhase::Lift: gesture_.Lift(form_); break;
    case StrokePhase::Cancel: gesture_.Cancel(form_); break;
    }
}

void Block1::TimerFired()
{
    form_.TimerFired();
    AfterEvent();
}

void Block1::Choose(Command command)
{
    if (ended_ && command == Command::start && form_.CanChoose(command) && !form_.AboutShown()) {
        ended_ = false;
        PageShowEnded(0);
    }
    form_.Choose(command);
    AfterEvent();
}

void Block1::AboutClosed()
{
    form_.AboutClosed();
}

void Block1::AfterEvent()
{
    if (!ending_)
        return;
    // The program's end in a page: the game it played is gone; the window shows what it left
    // until the next 开始, with a form as fresh as at load behind it.
    ending_ = false;
    ended_ = true;
    std::destroy_at(&form_);
    std::construct_at(&form_, *this, voice_, random_);
    Attach();
    ScaleRecords(scale_.Ratio());
    form_.Form_Load();
    for (const MenuCommand& entry : kMenu) {
        SetCommandCaption(entry.command, entry.caption);
        SetCommandEnabled(entry.command, entry.enabledAtStart);
    }
    PageShowEnded(1);
}

// Platform

void Block1::ShowArea(AreaName area, const Rect& units)
{
    const AreaRecord& record = form_.Area(area);
    const ConstPixels shown = record.Surface();
    Copy(area, Intersect(record.Scale().ToDevice(units), shown.Bounds()));
}

void Block1::SetLabelText(std::size_t index, std::string_view text)
{
    const LabelLook& look = kLabels[index];
    char16_t units[kMaxText];
    const std::size_t length = ToUtf16(text, units, kMaxText);
    WrappedLine lines[kMaxLines];
    std::size_t count = 0;
    if (look.wordWrap) {
        // Laid out in pixels of a 96 dpi screen, from the advances the page draws with there.
        PageMeasure measure(FontSizes::PixelsOf(look.points));
        count = WrapLines({units, length}, look.box.width, LinePitch(look.points, 96), measure, lines, kMaxLines);
    }
    PageSetLabel(static_cast<int>(index), units, static_cast<int>(length), lines, static_cast<int>(count));
}

void Block1::SetCommandCaption(Command command, std::string_view caption)
{
    PageSetCaption(static_cast<int>(command), caption.data(), static_cast<int>(caption.size()));
}

void Block1::SetCommandEnabled(Command command, bool enabled)
{
    PageSetEnabled(static_cast<int>(command), enabled);
}

void Block1::ArmTimer(int milliseconds)
{
    PageArmTimer(milliseconds);
}

void Block1::DisarmTimer()
{
    PageDisarmTimer();
}

void Block1::ShowAboutBox()
{
    PageShowAbout(WindowTexts::kAppTitle, WindowTexts::kAboutText.data(), WindowTexts::kAboutOk);
}

void Block1::EndProgram()
{
    // Nothing of the form may go while its handler runs: the rest waits for the event's end.
    DisarmTimer();
    ending_ = true;
}

// The program's one platform is its window.
PLATFORM_CALLS_GO_TO(Block1)
