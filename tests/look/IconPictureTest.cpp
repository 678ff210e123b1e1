// The icon: one block of the well, its edges as wide as the size allows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "look/IconPicture.h"
#include "tests/look/TestCanvas.h"

TEST(IconPictureTest, TheSmallIconIsABlockWithOnePixelEdges)
{
    TestCanvas canvas(IconPicture::kSmall, IconPicture::kSmall, Colours::kTextModePalette[15]);
    IconPicture::Draw(canvas, IconPicture::kSmall);
    EXPECT_EQ(canvas.Picture(),
              "################\n"
              "#88888888888888#\n"
              "#87777777777778#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87oooooooooo78#\n"
              "#87777777777778#\n"
              "#88888888888888#\n"
              "################\n");
}

TEST(IconPictureTest, LargerIconsWidenTheEdgesByWholePixels)
{
    // size, edge width
    const std::pair<int, int> kSizes[] = {{32, 2}, {48, 3}, {64, 4}, {40, 2}};
    for (const auto& [size, edge] : kSizes) {
        SCOPED_TRACE(size);
        TestCanvas canvas(size, size, Colours::kTextModePalette[15]);
        IconPicture::Draw(canvas, size);
        std::string expected;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int ring = std::min({x, y, size - 1 - x, size - 1 - y}) / edge;
                expected += ring == 0 ? '#' : ring == 1 ? '8' : ring == 2 ? '7' : 'o';
            }
            expected += '\n';
        }
        EXPECT_EQ(canvas.Picture(), expected);
    }
}
