// What an area keeps of what is drawn on it: the record, the device picture beside it at another
// ratio, and what changed since the front end last showed it.

#include <gtest/gtest.h>

#include <vector>

#include "form/AreaRecord.h"
#include "look/Colours.h"
#include "tests/look/TestCanvas.h"

namespace {

constexpr Rgb kRed{255, 0, 0};

struct Surfaces {
    explicit Surfaces(double ratio)
        : scale(ratio)
        , device(static_cast<std::size_t>(scale.ToDevice(10) * scale.ToDevice(8)))
    {
    }
    UnitScale scale;
    TestCanvas record{10, 8, Rgb{1, 2, 3}};
    std::vector<std::uint32_t> device;
    Pixels Device() { return {device.data(), scale.ToDevice(10), scale.ToDevice(8), scale.ToDevice(10)}; }
};

}  // namespace

TEST(AreaRecordTest, TheRecordStartsAsTheBackgroundAndKeepsEveryBox)
{
    Surfaces s(1);
    AreaRecord area(Colours::kAreaBack);
    area.Attach(s.record.View());
    EXPECT_EQ(s.record.Picture({0, 0, 10, 1}), "..........\n");
    area.BoxOutline(1, 1, 4, 3, Colours::kTextModePalette[0]);
    area.FilledBox(6, 6, 20, 20, Colours::kTextModePalette[0]);  // cut at the edge
    EXPECT_EQ(s.record.Picture(),
              "..........\n"
              ".####.....\n"
              ".#..#.....\n"
              ".####.....\n"
              "..........\n"
              "..........\n"
              "......####\n"
              "......####\n");
    EXPECT_EQ(area.Surface().bits, area.Record().bits);  // at a ratio of 1 the record is shown
}

TEST(AreaRecordTest, WhatChangedIsOneRectangleWithinTheSurfaceTakenOnce)
{
    Surfaces s(1);
    AreaRecord area(Colours::kAreaBack);
    area.Attach(s.record.View());
    EXPECT_TRUE(area.TakeChanged().Empty());
    area.FilledBox(1, 1, 2, 2, kRed);
    area.BoxOutline(5, 4, 30, 5, kRed);
    EXPECT_EQ(area.TakeChanged(), (Rect{1, 1, 9, 5}));
    EXPECT_TRUE(area.TakeChanged().Empty());
    area.FilledBox(-5, -5, -1, -1, kRed);  // all outside
    EXPECT_TRUE(area.TakeChanged().Empty());
}

TEST(AreaRecordTest, AtAnotherRatioTheDevicePictureIsTheRecordEnlarged)
{
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Surfaces s(ratio);
        AreaRecord area(Colours::kAreaBack);
        area.Attach(s.record.View());
        area.FilledBox(2, 2, 4, 3, kRed);  // before the new ratio: enlarged from the record
        area.Rescale(s.scale, s.Device());
        area.BoxOutline(6, 1, 8, 6, kRed);  // after it: drawn on both
        EXPECT_EQ(area.Surface().bits, s.device.data());
        EXPECT_EQ(area.TakeChanged(), BoxBetween(6, 1, 8, 6));  // the rescale showed all before
        std::vector<std::uint32_t> expected(s.device.size());
        s.scale.Enlarge(area.Record(), {expected.data(), s.scale.ToDevice(10), s.scale.ToDevice(8), s.scale.ToDevice(10)});
        EXPECT_EQ(s.device, expected);
    }
}
