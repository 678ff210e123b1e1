#pragma once
// What a drawing area keeps of what was drawn on it, so that the window system can repaint it
// at any time without asking the game: the record, one pixel per unit, and, at a device pixel
// ratio other than 1, the same picture in device pixels, each box drawn on both. It also
// gathers what changed, for the front end to show once the handler is done. The memory of
// both pictures is the front end's, in the form its platform shows.

#include "look/Canvas.h"
#include "look/Geometry.h"
#include "look/Pixels.h"
#include "look/UnitScale.h"

class AreaRecord final : public Canvas {
public:
    explicit AreaRecord(Rgb background);

    // The record's memory, of the area's surface size in units: filled with the background.
    void Attach(const Pixels& record);
    // A new ratio: device (ToDevice of the record's size; none at a ratio of 1) is drawn anew
    // from the record.
    void Rescale(const UnitScale& scale, const Pixels& device);
    // Both pictures back to the background, as attached, with nothing to show.
    void Clear();

    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override;

    ConstPixels Record() const;
    // The picture to show: the device pixels, or the record at a ratio of 1.
    ConstPixels Surface() const;
    const UnitScale& Scale() const { return scale_; }
    Rgb Background() const { return background_; }

    // What was drawn since the last call, in units, within the surface; empty if nothing.
    Rect TakeChanged();

private:
    void Fill(const Rect& units, std::uint32_t pixel);

    Rgb background_;
    Pixels record_;
    Pixels device_;
    UnitScale scale_;
    Rect changed_;
};
