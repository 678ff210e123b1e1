#include "fuzz/FreshDrawing.h"

#include <algorithm>
#include <cstddef>

#include "look/Canvas.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"
#include "rules/Game.h"

namespace {

using Box = FreshDrawing::Box;

// Lists the boxes a drawing makes, in order.
class ListingCanvas final : public Canvas {
public:
    explicit ListingCanvas(std::vector<Box>& boxes) : boxes_(boxes) {}
    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        boxes_.push_back({BoxBetween(x1, y1, x2, y2), false, PixelOf(colour)});
    }
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        boxes_.push_back({BoxBetween(x1, y1, x2, y2), true, PixelOf(colour)});
    }

private:
    std::vector<Box>& boxes_;
};

// The two primitives written again plainly, so that the drawing checked against is not the
// one under test, and built without the sanitizers' checks on every pixel.
void Fill(const Pixels& image, const Rect& box, std::uint32_t pixel)
{
    const Rect cut = Intersect(box, image.Bounds());
    for (int y = cut.top; y < cut.Bottom(); ++y)
        std::fill_n(image.Row(y) + cut.left, cut.width, pixel);
}

void Paint(const Pixels& image, const Box& box, const Rect& within)
{
    const Rect& b = box.box;
    if (!box.outline) {
        Fill(image, Intersect(b, within), box.pixel);
        return;
    }
    const Rect edges[] = {{b.left, b.top, b.width, 1}, {b.left, b.Bottom() - 1, b.width, 1},
                          {b.left, b.top, 1, b.height}, {b.Right() - 1, b.top, 1, b.height}};
    for (const Rect& edge : edges)
        Fill(image, Intersect(edge, within), box.pixel);
}

// Whether width pixels from a and b are the same; a loop rather than memcmp, which the
// sanitizers intercept and libFuzzer traces.
bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int width)
{
    std::uint32_t differ = 0;
    for (int x = 0; x < width; ++x)
        differ |= a[x] ^ b[x];
    return differ == 0;
}

}  // namespace

FreshDrawing::FreshDrawing()
{
    const Rect surfaces[] = {Layout::SurfaceOf(Layout::kGameArea), Layout::SurfaceOf(Layout::kNextArea)};
    for (int i = 0; i < 2; ++i) {
        areas_[i].size = {surfaces[i].width, surfaces[i].height};
        areas_[i].picture.resize(static_cast<std::size_t>(surfaces[i].width * surfaces[i].height));
    }
    Reset();
}

void FreshDrawing::Reset()
{
    for (Area& area : areas_) {
        const Pixels view = area.View();
        Fill(view, view.Bounds(), PixelOf(Colours::kAreaBack));
        area.boxes.clear();
        area.changed = area.repainted = {};
    }
}

void FreshDrawing::Follow(const Game& game)
{
    for (Area& area : areas_)
        area.next.clear();
    if (game.Started()) {
        ListingCanvas well(areas_[0].next);
        Drawing::DrawFrame(well);
        Drawing::DrawBack(well, game);
        Drawing::ShowItem(well, game);
        ListingCanvas preview(areas_[1].next);
        Drawing::ShowNextItem(preview, game);
    }
    for (Area& area : areas_)
        Repaint(area);
}

void FreshDrawing::Repaint(Area& area)
{
    area.changed = {};
    // Outside the boxes between the common start and the common end of the two lists, every
    // pixel has the same boxes over it in the same order: only within them can it differ.
    const std::vector<Box>& old = area.boxes;
    const std::vector<Box>& now = area.next;
    std::size_t start = 0;
    while (start < old.size() && start < now.size() && old[start] == now[start])
        ++start;
    std::size_t end = 0;
    while (end < old.size() - start && end < now.size() - start && old[old.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    Rect within;
    for (std::size_t i = start; i < old.size() - end; ++i)
        within = Union(within, old[i].box);
    for (std::size_t i = start; i < now.size() - end; ++i)
        within = Union(within, now[i].box);
    const Pixels view = area.View();
    within = Intersect(within, view.Bounds());
    area.repainted = within;
    if (!within.Empty()) {
        // Painted apart, then put in place row by row, the changed pixels found on the way.
        area.scratch.resize(static_cast<std::size_t>(within.width * within.height));
        const Pixels scratch{area.scratch.data(), within.width, within.height, within.width};
        const Rect all = scratch.Bounds();
        Fill(scratch, all, PixelOf(Colours::kAreaBack));
        for (Box box : now) {
            box.box.left -= within.left;
            box.box.top -= within.top;
            Paint(scratch, box, all);
        }
        for (int y = 0; y < within.height; ++y) {
            const std::uint32_t* is = scratch.Row(y);
            std::uint32_t* shown = view.Row(within.top + y) + within.left;
            int first = within.width;
            int last = -1;
            for (int x = 0; x < within.width; ++x) {
                if (shown[x] != is[x]) {
                    first = x < first ? x : first;
                    last = x;
                }
                shown[x] = is[x];
            }
            if (last >= 0)
                area.changed = Union(area.changed, {within.left + first, within.top + y, last - first + 1, 1});
        }
    }
    area.boxes.swap(area.next);
}

bool FreshDrawing::Matches(AreaName area, ConstPixels picture, const Rect& part) const
{
    const Area& mine = areas_[Index(area)];
    if (picture.width != mine.size.width || picture.height != mine.size.height)
        return false;
    const Rect cut = Intersect(part, picture.Bounds());
    for (int y = cut.top; y < cut.Bottom(); ++y)
        if (!SameRow(picture.Row(y) + cut.left, mine.picture.data() + y * mine.size.width + cut.left, cut.width))
            return false;
    return true;
}
