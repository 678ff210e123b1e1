// Units to device pixels at any ratio: boxes that touch in units touch in pixels, a shift by
// a whole-pixel distance keeps the picture, and a surface enlarged from its units is what
// drawing the same boxes at that ratio gives.

#include <gtest/gtest.h>

#include <random>

#include "tests/qt/SameImage.h"
#include "qt/Boxes.h"
#include "qt/UnitScale.h"

namespace {

// Each a whole number of pixels per cell pitch of 20 units; 1.1 has no exact binary form.
constexpr qreal kRatios[] = {0.5, 0.75, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3};

}  // namespace

TEST(UnitScaleTest, NeighbouringUnitsShareAnEdgeWithNoGapAndNoOverlap)
{
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        for (int u = -40; u < 40; ++u) {
            const QRect unit = scale.ToDevice(QRect(u, u, 1, 1));
            const QRect next = scale.ToDevice(QRect(u + 1, u + 1, 1, 1));
            ASSERT_EQ(unit.left() + unit.width(), next.left()) << u;
            ASSERT_EQ(unit.top() + unit.height(), next.top()) << u;
            if (ratio >= 1) {
                ASSERT_GE(unit.width(), 1) << u;
            }
            // A wider box spans exactly its units.
            const QRect box = scale.ToDevice(QRect(QPoint(u, u), QPoint(u + 7, u + 3)));
            const QRect last = scale.ToDevice(QRect(u + 7, u + 3, 1, 1));
            ASSERT_EQ(box.topLeft(), unit.topLeft()) << u;
            ASSERT_EQ(box.left() + box.width(), last.left() + last.width()) << u;
            ASSERT_EQ(box.top() + box.height(), last.top() + last.height()) << u;
        }
    }
}

TEST(UnitScaleTest, AShiftByAWholeNumberOfPixelsMovesEveryBoxAlike)
{
    constexpr int kPitch = 20;  // the well's cell pitch
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        const QRect cell(QPoint(5, 5), QPoint(23, 23));
        for (int k = -12; k <= 12; ++k) {
            const QPoint shift(kPitch * k, kPitch * k);
            EXPECT_EQ(scale.ToDevice(cell.translated(shift)), scale.ToDevice(cell).translated(shift * ratio)) << k;
        }
    }
}

TEST(UnitScaleTest, EnlargingTheUnitsIsDrawingAtTheRatio)
{
    constexpr QSize kUnits(41, 29);
    std::mt19937 random(7);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const UnitScale scale(ratio);
        QImage units(kUnits, QImage::Format_RGB32);
        QImage device(scale.ToDevice(kUnits), QImage::Format_RGB32);
        units.fill(qRgb(255, 255, 255));
        device.fill(qRgb(255, 255, 255));
        for (int n = 0; n < 60; ++n) {
            const QRect box = Boxes::Between(pick(-5, 45), pick(-5, 33), pick(-5, 45), pick(-5, 33));
            const QRgb colour = qRgb(pick(0, 255), pick(0, 255), pick(0, 255));
            Boxes::Fill(units, box, colour);
            Boxes::Fill(device, scale.ToDevice(box), colour);
        }
        const QImage enlarged = scale.Enlarge(units);
        EXPECT_EQ(enlarged.devicePixelRatio(), ratio);
        EXPECT_TRUE(SameImage(enlarged, device));
    }
}
