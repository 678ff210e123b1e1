// The areas on screen: a repaint copies the image each area keeps. What the drawing puts into
// those images is the look layer's, checked there.

#include "tests/qt/SameImage.h"
#include "tests/qt/WindowFixture.h"

namespace {

using DrawingTest = WindowTest;

}  // namespace

TEST_F(DrawingTest, RepaintCopiesTheKeptImageInsideTheBorder)
{
    Start(3, 2, 4, 1);
    for (const char* name : {"GameArea", "NextArea"}) {
        SCOPED_TRACE(name);
        AreaWidget* area = Area(name);
        const QImage screen = area->grab().toImage();
        EXPECT_TRUE(SameImage(screen.copy(area->contentsRect()).convertToFormat(QImage::Format_RGB32), area->Image()));
    }
}
