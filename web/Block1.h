#pragma once
// The program's one window in a browser page, the platform under the form: it implements
//  - the window: the page's title as its caption, the program's icon as the tab's, centred in
//    the view by the page's style;
//  - the drawing areas: the records' and device pictures' memory here, copied by the page onto
//    two canvases in their byte order (CanvasBytes), at the device pixels per unit the page
//    asks for: the screen's ratio, or the fitted window's (DeviceMemory);
//  - the labels (canvases drawn by the page, the wrapped one where the form's layout puts its
//    lines) and the menu bar, from the form's tables;
//  - the drop timer: the page's setTimeout;
//  - the About box: the page's <dialog>, which does not block: the page says when it closed;
//  - the end of the program: a page cannot close its tab, so 退出 ends the game at once and
//    leaves the form as fresh as at load; the page shows that it ended, until the next 开始
//    plays a new game;
//  - the live region for the Announcer's messages (PageVoice);
//  - fingers and pens on the areas: their strokes, which the form's Gesture reads as keys;
// and hands every event the page passes in to the form's handler of its name, telling the page
// which keys were the game's.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/Form.h"
#include "form/Gesture.h"
#include "form/Platform.h"
#include "look/Layout.h"
#include "web/PageVoice.h"

class Random;

class Block1 final : public Platform {
public:
    explicit Block1(Random& random);

    // The page is ready: the window made from the form's tables, at the page's ratio.
    void Open(double ratio);
    // The page moved to a screen of another device pixel ratio, or was zoomed.
    void Rescale(double ratio);

    // What the page passes in, a key press with the modifiers held (VirtualKeys' masks). KeyDown
    // says whether the key was the game's, so that the page keeps it from the browser. A key
    // release, on the area that has the focus, if any.
    bool KeyDown(int code, std::int16_t shift);
    void KeyUp(int code, std::optional<AreaName> focused);
    // A finger's or a pen's stroke on an area, the pointer's by its id, at a point in CSS px
    // (unitPixels of them to a unit); the page numbers the phases so.
    using StrokePhase = Fingers::Phase;
    void Stroke(AreaName area, int pointer, StrokePhase phase, Gesture::Point at, double unitPixels);
    // The drop timer's timeout went off.
    void Tick();
    void Choose(Command command);
    void AboutClosed();

    // Platform, which these carry out
    void ShowArea(AreaName area, const Rect& units);
    void SetLabelText(std::size_t index, std::string_view text);
    void SetCommandCaption(Command command, std::string_view caption);
    void SetCommandEnabled(Command command, bool enabled);
    void ArmTimer(int milliseconds);
    void DisarmTimer();
    void CentreOnScreen() {}  // the page is where the browser put it
    void ShowAboutBox();
    void EndProgram();

private:
    static constexpr Size kWellUnits = Layout::SurfaceOf(Layout::kGameArea).Extent();
    static constexpr Size kPreviewUnits = Layout::SurfaceOf(Layout::kNextArea).Extent();

    // After every event that could end the program or start a game: the page shows whether
    // the program stands ended.
    void AfterEvent();
    void Attach();
    // The records' device pictures for the ratio, drawn anew from the records.
    void ScaleRecords(double ratio);
    void ShowWhole(AreaName area);
    // Hands the part (device pixels) of the area's picture to the page, through staging_.
    void Copy(AreaName area, const Rect& part);

    PageVoice voice_;
    Form form_;
    Fingers fingers_;
    UnitScale scale_;
    std::uint32_t* staging_ = nullptr;  // room for the well's picture, in the canvas's byte order

    std::uint32_t wellRecord_[kWellUnits.width * kWellUnits.height];
    std::uint32_t previewRecord_[kPreviewUnits.width * kPreviewUnits.height];
};
