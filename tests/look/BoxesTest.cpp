// The two primitives on an image: both corners covered, corners in any order, cut at the edge.

#include <gtest/gtest.h>

#include "tests/look/TestCanvas.h"

namespace {

constexpr Rgb kInk{0, 0, 0};

struct Case {
    const char* what;
    bool filled;
    int x1, y1, x2, y2;
    const char* expected;
};

const Case kCases[] = {
    {"outline", false, 1, 1, 4, 3,
     "wwwwww\n"
     "w####w\n"
     "w#ww#w\n"
     "w####w\n"
     "wwwwww\n"},
    {"outline, corners swapped", false, 4, 3, 1, 1,
     "wwwwww\n"
     "w####w\n"
     "w#ww#w\n"
     "w####w\n"
     "wwwwww\n"},
    {"filled", true, 1, 1, 4, 3,
     "wwwwww\n"
     "w####w\n"
     "w####w\n"
     "w####w\n"
     "wwwwww\n"},
    {"one pixel", true, 2, 2, 2, 2,
     "wwwwww\n"
     "wwwwww\n"
     "ww#www\n"
     "wwwwww\n"
     "wwwwww\n"},
    {"one pixel outline", false, 2, 2, 2, 2,
     "wwwwww\n"
     "wwwwww\n"
     "ww#www\n"
     "wwwwww\n"
     "wwwwww\n"},
    {"filled past the edges", true, -3, 3, 10, 10,
     "wwwwww\n"
     "wwwwww\n"
     "wwwwww\n"
     "######\n"
     "######\n"},
    {"outline past the edges", false, -1, -1, 3, 9,
     "www#ww\n"
     "www#ww\n"
     "www#ww\n"
     "www#ww\n"
     "www#ww\n"},
    {"outside", true, 7, 0, 9, 4,
     "wwwwww\n"
     "wwwwww\n"
     "wwwwww\n"
     "wwwwww\n"
     "wwwwww\n"},
};

}  // namespace

TEST(BoxesTest, BoxesCoverBothCornersAndStopAtTheEdge)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(6, 5, Colours::kTextModePalette[15]);
        if (c.filled)
            canvas.FilledBox(c.x1, c.y1, c.x2, c.y2, kInk);
        else
            canvas.BoxOutline(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(canvas.Picture(), c.expected);
    }
}
