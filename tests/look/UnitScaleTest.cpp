// Units to device pixels at any ratio: boxes that touch in units touch in pixels, a shift by
// a whole-pixel distance keeps the picture, and a surface enlarged from its units is what
// drawing the same boxes at that ratio gives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "look/Boxes.h"
#include "look/UnitScale.h"

namespace {

// Each a whole number of pixels per cell pitch of 20 units; 1.1 has no exact binary form.
constexpr double kRatios[] = {0.5, 0.75, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// An image of its own for a test.
struct Image {
    Image(Size size, std::uint32_t pixel)
        : size(size), pixels(static_cast<std::size_t>(size.width * size.height), pixel)
    {
    }
    Pixels View() { return {pixels.data(), size.width, size.height, size.width}; }
    ConstPixels ConstView() const { return {pixels.data(), size.width, size.height, size.width}; }

    Size size;
    std::vector<std::uint32_t> pixels;
};

}  // namespace

TEST(UnitScaleTest, NeighbouringUnitsShareAnEdgeWithNoGapAndNoOverlap)
{
    for (const double ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        for (int u = -40; u < 40; ++u) {
            const Rect unit = scale.ToDevice(Rect{u, u, 1, 1});
            const Rect next = scale.ToDevice(Rect{u + 1, u + 1, 1, 1});
            ASSERT_EQ(unit.Right(), next.left) << u;
            ASSERT_EQ(unit.Bottom(), next.top) << u;
            if (ratio >= 1) {
                ASSERT_GE(unit.width, 1) << u;
            }
            // A wider box spans exactly its units.
            const Rect box = scale.ToDevice(BoxBetween(u, u, u + 7, u + 3));
            const Rect last = scale.ToDevice(Rect{u + 7, u + 3, 1, 1});
            ASSERT_EQ(box.left, unit.left) << u;
            ASSERT_EQ(box.top, unit.top) << u;
            ASSERT_EQ(box.Right(), last.Right()) << u;
            ASSERT_EQ(box.Bottom(), last.Bottom()) << u;
        }
    }
}

TEST(UnitScaleTest, AShiftByAWholeNumberOfPixelsMovesEveryBoxAlike)
{
    constexpr int kPitch = 20;  // the well's cell pitch
    for (const double ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        const Rect cell = BoxBetween(5, 5, 23, 23);
        for (int k = -12; k <= 12; ++k) {
            const int shift = kPitch * k;
            const int pixels = static_cast<int>(std::lround(shift * ratio));  // whole for every ratio here
            Rect expected = scale.ToDevice(cell);
            expected.left += pixels;
            expected.top += pixels;
            EXPECT_EQ(scale.ToDevice(Rect{cell.left + shift, cell.top + shift, cell.width, cell.height}), expected)
                << k;
        }
    }
}

TEST(UnitScaleTest, EnlargingTheUnitsIsDrawingAtTheRatio)
{
    constexpr Size kUnits{41, 29};
    constexpr std::uint32_t kWhite = 0xffffffff;
    std::mt19937 random(7);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (const double ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        Image units(kUnits, kWhite);
        Image device(scale.ToDevice(kUnits), kWhite);
        for (int n = 0; n < 60; ++n) {
            const Rect box = BoxBetween(pick(-5, 45), pick(-5, 33), pick(-5, 45), pick(-5, 33));
            const auto pixel = static_cast<std::uint32_t>(0xff000000u | static_cast<unsigned>(pick(0, 0xffffff)));
            Boxes::Fill(units.View(), box, pixel);
            Boxes::Fill(device.View(), scale.ToDevice(box), pixel);
        }
        Image enlarged(device.size, 0);
        scale.Enlarge(units.ConstView(), enlarged.View());
        ASSERT_EQ(enlarged.pixels, device.pixels);
    }
}
