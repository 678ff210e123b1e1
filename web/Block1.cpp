#include "web/Block1.h"

#include "form/LabelIndex.h"
#include "look/Colours.h"
#include "look/IconPicture.h"
#include "look/Labels.h"
#include "look/PixelCanvas.h"
#include "look/SpokenTexts.h"
#include "look/WindowTexts.h"
#include "web/CanvasBytes.h"
#include "web/DeviceMemory.h"
#include "web/Page.h"
#include "web/PageTexts.h"
#include "web/Utf16.h"

namespace {

constexpr std::size_t kMaxText = 128;  // UTF-16 units of the longest label text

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

int RgbOf(Rgb colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

int RgbOf(const LabelLook& look)
{
    return RgbOf(look.ownColour ? look.colour : Rgb{});  // the default text is black
}

void MakeArea(AreaName area, const char* name, const char* accessibleName, const Rect& box)
{
    PageMakeArea(static_cast<int>(area), name, accessibleName, box.left, box.top, box.width, box.height,
                 Layout::kAreaBorder, RgbOf(Colours::kAreaBack));
}

}  // namespace

Block1::Block1(Random& random)
    : form_(*this, voice_, random)
{
}

void Block1::Open(double ratio)
{
    PageMakeWindow(WindowTexts::kCaption, WindowTexts::kGameMenu, PageTexts::kEnded,
                   static_cast<int>(AreaName::GameArea), static_cast<int>(Command::start));
    // The tab's icon, which the page also shows for the window's.
    std::uint32_t icon[IconPicture::kLarge * IconPicture::kLarge];
    PixelCanvas iconCanvas({icon, IconPicture::kLarge, IconPicture::kLarge, IconPicture::kLarge});
    IconPicture::Draw(iconCanvas, IconPicture::kLarge);
    ToCanvasBytes({icon, IconPicture::kLarge, IconPicture::kLarge, IconPicture::kLarge},
                  {0, 0, IconPicture::kLarge, IconPicture::kLarge}, icon);
    PageSetIcon(icon, IconPicture::kLarge);
    // Made in tab order: the well first, so it has the focus when the page opens.
    MakeArea(AreaName::GameArea, "GameArea", AccessibleNames::kGameArea, Layout::kGameArea);
    MakeArea(AreaName::NextArea, "NextArea", AccessibleNames::kNextArea, Layout::kNextArea);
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

bool Block1::KeyDown(int code, std::int16_t shift)
{
    const bool gameKey = form_.KeyPressed(static_cast<std::int16_t>(code), shift);
    AfterEvent();
    return gameKey;
}

void Block1::KeyUp(int code, std::optional<AreaName> focused)
{
    form_.KeyReleased(focused, static_cast<std::int16_t>(code));
}

void Block1::Stroke(AreaName area, int pointer, StrokePhase phase, Gesture::Point at, double unitPixels)
{
    fingers_.Stroke(form_, area, pointer, phase, at, unitPixels);
}

void Block1::Tick()
{
    form_.TimerFired();
    AfterEvent();
}

void Block1::Choose(Command command)
{
    form_.Choose(command);
    AfterEvent();
}

void Block1::AboutClosed()
{
    form_.AboutClosed();
}

void Block1::AfterEvent()
{
    // The program's end in a page: the window shows what the game left, over a form as fresh
    // as at load, until a new game starts.
    if (form_.EventOver())
        PageShowEnded(form_.ProgramEnded());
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
    WrappedLayout layout;
    if (index == kWrappedLabel) {
        // From the advances the page draws with at 96 dpi.
        PageMeasure measure(FontSizes::PixelsOf(look.points));
        layout.LayOut({units, length}, measure);
    }
    PageSetLabel(static_cast<int>(index), units, static_cast<int>(length), layout.lines, static_cast<int>(layout.count));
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
    PageShowAbout(WindowTexts::kAppTitle, WindowTexts::kAboutText.data(), WindowTexts::kParagraphBreak,
                  WindowTexts::kAboutOk);
}

void Block1::EndProgram()
{
    // A page cannot close its tab: the form renews itself once the event is over (AfterEvent).
}

// The program's one platform is its window.
PLATFORM_CALLS_GO_TO(Block1)
