#include "form/AreaRecord.h"

#include "look/Boxes.h"

AreaRecord::AreaRecord(Rgb background)
    : background_(background)
{
}

void AreaRecord::Attach(const Pixels& record)
{
    record_ = record;
    Boxes::Fill(record_, record_.Bounds(), PixelOf(background_));
}

void AreaRecord::Rescale(const UnitScale& scale, const Pixels& device)
{
    scale_ = scale;
    device_ = scale.IsIdentity() ? Pixels{} : device;
    if (device_.bits)
        scale.Enlarge({record_.bits, record_.width, record_.height, record_.stride}, device_);
    changed_ = {};
}

void AreaRecord::Clear()
{
    Attach(record_);
    Rescale(scale_, device_);
}

ConstPixels AreaRecord::Record() const
{
    return {record_.bits, record_.width, record_.height, record_.stride};
}

ConstPixels AreaRecord::Surface() const
{
    const Pixels& shown = device_.bits ? device_ : record_;
    return {shown.bits, shown.width, shown.height, shown.stride};
}

void AreaRecord::FilledBox(int x1, int y1, int x2, int y2, Rgb colour)
{
    Fill(BoxBetween(x1, y1, x2, y2), PixelOf(colour));
}

void AreaRecord::BoxOutline(int x1, int y1, int x2, int y2, Rgb colour)
{
    // Edge by edge in units, so each edge is one unit wide whatever the ratio.
    for (const Rect& edge : Boxes::Edges(BoxBetween(x1, y1, x2, y2)))
        Fill(edge, PixelOf(colour));
}

void AreaRecord::Fill(const Rect& units, std::uint32_t pixel)
{
    Boxes::Fill(record_, units, pixel);
    // The one place where area units become device pixels.
    if (device_.bits)
        Boxes::Fill(device_, scale_.ToDevice(units), pixel);
    changed_ = Union(changed_, Intersect(units, record_.Bounds()));
}

Rect AreaRecord::TakeChanged()
{
    const Rect changed = changed_;
    changed_ = {};
    return changed;
}
