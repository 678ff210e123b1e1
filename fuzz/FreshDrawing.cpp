#include "fuzz/FreshDrawing.h"

#include <algorithm>
#include <cstring>

#include "look/Canvas.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"

namespace {

void Fill(const Pixels& image, const Rect& box, std::uint32_t pixel)
{
    const Rect cut = Intersect(box, image.Bounds());
    for (int y = cut.top; y < cut.Bottom(); ++y)
        std::fill_n(image.Row(y) + cut.left, cut.width, pixel);
}

// The two primitives written again plainly, so that the drawing checked against is not the
// one under test, and built without the sanitizers' checks on every pixel, which only the
// form's own drawing needs.
class PlainCanvas final : public Canvas {
public:
    explicit PlainCanvas(const Pixels& image) : image_(image) {}
    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        Fill(image_, BoxBetween(x1, y1, x2, y2), PixelOf(colour));
    }
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        const Rect box = BoxBetween(x1, y1, x2, y2);
        const std::uint32_t pixel = PixelOf(colour);
        Fill(image_, {box.left, box.top, box.width, 1}, pixel);
        Fill(image_, {box.left, box.Bottom() - 1, box.width, 1}, pixel);
        Fill(image_, {box.left, box.top, 1, box.height}, pixel);
        Fill(image_, {box.Right() - 1, box.top, 1, box.height}, pixel);
    }

private:
    Pixels image_;
};

// Whether width pixels from a and b are the same; a loop rather than memcmp, which the
// sanitizers intercept and libFuzzer traces.
bool SameRow(const std::uint32_t* a, const std::uint32_t* b, int width)
{
    std::uint32_t differ = 0;
    for (int x = 0; x < width; ++x)
        differ |= a[x] ^ b[x];
    return differ == 0;
}

// The smallest rectangle holding every pixel in which the two pictures differ.
Rect Difference(const Pixels& a, const Pixels& b)
{
    Rect changed;
    for (int y = 0; y < a.height; ++y) {
        const std::uint32_t* rowA = a.Row(y);
        const std::uint32_t* rowB = b.Row(y);
        if (SameRow(rowA, rowB, a.width))
            continue;
        int first = 0;
        while (rowA[first] == rowB[first])
            ++first;
        int last = a.width - 1;
        while (rowA[last] == rowB[last])
            --last;
        changed = Union(changed, {first, y, last - first + 1, 1});
    }
    return changed;
}

}  // namespace

FreshDrawing::FreshDrawing()
    : size_{{Layout::SurfaceOf(Layout::kGameArea).width, Layout::SurfaceOf(Layout::kGameArea).height},
            {Layout::SurfaceOf(Layout::kNextArea).width, Layout::SurfaceOf(Layout::kNextArea).height}}
{
    for (int area = 0; area < 2; ++area)
        for (auto& picture : pictures_[area])
            picture.resize(static_cast<std::size_t>(size_[area].width * size_[area].height));
    Reset();
}

void FreshDrawing::Reset()
{
    drawn_ = {};
    for (int area = 0; area < 2; ++area) {
        const Pixels view = View(area, current_);
        Fill(view, view.Bounds(), PixelOf(Colours::kAreaBack));
        changed_[area] = {};
    }
}

Pixels FreshDrawing::View(int index, int generation)
{
    return {pictures_[index][generation].data(), size_[index].width, size_[index].height, size_[index].width};
}

FreshDrawing::Drawn FreshDrawing::Of(const Game& game)
{
    Drawn drawn;
    drawn.started = game.Started();
    if (!drawn.started)
        return drawn;
    drawn.itemX = game.ItemX;
    drawn.itemY = game.ItemY;
    std::memcpy(drawn.itemCell, game.ItemCell, sizeof drawn.itemCell);
    std::memcpy(drawn.nextCell, game.NextCell, sizeof drawn.nextCell);
    drawn.colour = ModBlock::BlockColor;
    for (int row = 1; row <= kWellRows; ++row)
        for (int column = 1; column <= kWellColumns; ++column)
            drawn.cells[static_cast<std::size_t>((row - 1) * kWellColumns + column - 1)] = game.Board(column, row);
    return drawn;
}

bool FreshDrawing::Follow(const Game& game)
{
    const Drawn now = Of(game);
    if (now == drawn_)
        return false;
    drawn_ = now;
    current_ = 1 - current_;
    Draw(game);
    for (int area = 0; area < 2; ++area)
        changed_[area] = Difference(View(area, current_), View(area, 1 - current_));
    return true;
}

void FreshDrawing::Draw(const Game& game)
{
    const Pixels well = View(0, current_);
    const Pixels preview = View(1, current_);
    Fill(well, well.Bounds(), PixelOf(Colours::kAreaBack));
    Fill(preview, preview.Bounds(), PixelOf(Colours::kAreaBack));
    if (!game.Started())
        return;
    PlainCanvas wellCanvas(well);
    Drawing::DrawFrame(wellCanvas);
    Drawing::DrawBack(wellCanvas, game);
    Drawing::ShowItem(wellCanvas, game);
    PlainCanvas previewCanvas(preview);
    Drawing::ShowNextItem(previewCanvas, game);
}

bool FreshDrawing::Matches(AreaName area, ConstPixels picture) const
{
    const int index = Index(area);
    const Size size = size_[index];
    if (picture.width != size.width || picture.height != size.height)
        return false;
    const std::uint32_t* mine = pictures_[index][current_].data();
    for (int y = 0; y < size.height; ++y)
        if (!SameRow(picture.Row(y), mine + y * size.width, size.width))
            return false;
    return true;
}
