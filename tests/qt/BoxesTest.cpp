// The two primitives: both corners covered, corners in any order, cut at the image's edge.

#include <gtest/gtest.h>

#include <string>

#include "qt/Boxes.h"

namespace {

// Draws each box of a table onto a small image with Boxes::Fill or Boxes::Outline and compares the
// result, turned into text, with a drawn picture. Corners pass through Boxes::Between first, which
// takes them in any order and counts both as covered: 1,1 to 4,3 is 4 wide and 3 high.
constexpr QRgb kPaper = qRgb(255, 255, 255);
constexpr QRgb kInk = qRgb(0, 0, 0);

// The image as rows of '#' (ink) and '.' (paper).
std::string Picture(const QImage& image)
{
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows += image.pixel(x, y) == kInk ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

struct Case {
    const char* what;
    bool filled;
    int x1, y1, x2, y2;
    const char* expected;
};

// Cutting must not move an edge: the outline from -1,-1 to 3,9 shows only its right side, at x 3,
// since the other three sides lie outside the image.
const Case kCases[] = {
    {"outline", false, 1, 1, 4, 3,
     "......\n"
     ".####.\n"
     ".#..#.\n"
     ".####.\n"
     "......\n"},
    {"outline, corners swapped", false, 4, 3, 1, 1,
     "......\n"
     ".####.\n"
     ".#..#.\n"
     ".####.\n"
     "......\n"},
    {"filled", true, 1, 1, 4, 3,
     "......\n"
     ".####.\n"
     ".####.\n"
     ".####.\n"
     "......\n"},
    {"one pixel", true, 2, 2, 2, 2,
     "......\n"
     "......\n"
     "..#...\n"
     "......\n"
     "......\n"},
    {"filled past the edges", true, -3, 3, 10, 10,
     "......\n"
     "......\n"
     "......\n"
     "######\n"
     "######\n"},
    {"outline past the edges", false, -1, -1, 3, 9,
     "...#..\n"
     "...#..\n"
     "...#..\n"
     "...#..\n"
     "...#..\n"},
    {"outside", true, 7, 0, 9, 4,
     "......\n"
     "......\n"
     "......\n"
     "......\n"
     "......\n"},
};

}  // namespace

TEST(BoxesTest, BoxesCoverBothCornersAndStopAtTheEdge)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The expected pictures are 6 by 5, so this size and the table change together.
        QImage image(6, 5, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels.
        image.fill(kPaper);
        const QRect box = Boxes::Between(c.x1, c.y1, c.x2, c.y2);
        if (c.filled)
            Boxes::Fill(image, box, kInk);
        else
            Boxes::Outline(image, box, kInk);
        EXPECT_EQ(Picture(image), c.expected);
    }
}
