// What the drawing operations leave on a canvas of their own, with the game as the rules leave
// it and no form: a block, the well's frame, and the well's cells from Board.

#include <gtest/gtest.h>

#include <vector>

#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"
#include "rules/ModBlock.h"
#include "tests/look/TestCanvas.h"
#include "tests/look/WellPictures.h"
#include "tests/rules/GameFixture.h"

namespace {

using namespace WellPictures;

// The rules' game on a recording screen, drawn by Drawing alone on a canvas of the well's size.
class DrawingTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ModBlock::BlockColor = Colours::kBlockFace;  // as the window sets it
    }

    TestCanvas well{Layout::SurfaceOf(Layout::kGameArea).width, Layout::SurfaceOf(Layout::kGameArea).height};
};

}  // namespace

TEST(BlockTest, ABlockIsThreeEdgesRoundItsFace)
{
    ModBlock::BlockColor = Colours::kBlockFace;
    TestCanvas canvas(11, 11);
    Drawing::Block(canvas, 1, 1, 9, 9);
    EXPECT_EQ(canvas.Picture(),
              "...........\n"
              ".#########.\n"
              ".#8888888#.\n"
              ".#8777778#.\n"
              ".#87ooo78#.\n"
              ".#87ooo78#.\n"
              ".#87ooo78#.\n"
              ".#8777778#.\n"
              ".#8888888#.\n"
              ".#########.\n"
              "...........\n");
}

TEST(FrameTest, TheFrameWipesTheWellAndOutlinesItInBlack)
{
    TestCanvas canvas(209, 408);
    Drawing::DrawFrame(canvas);
    const Rect frame = BoxBetween(3, 3, 205, 405);
    const std::vector<TestCanvas::Box> expected = {{true, frame, Colours::kAreaBack},
                                                   {false, frame, Colours::kBlockEdge}};
    EXPECT_EQ(canvas.boxes, expected);
}

TEST_F(DrawingTest, DrawBackShowsTheSettledCellsAndNotThePiece)
{
    Start(6, 0);
    Drawing::DrawFrame(well);
    Drawing::ShowItem(well, game);
    ASSERT_NE(Cells(well), CellsWith({}));  // the square is there, for DrawBack to leave out
    game.Board(1, 20) = 1;
    game.Board(10, 19) = 1;
    Drawing::DrawBack(well, game);
    EXPECT_EQ(Cells(well), CellsWith({{1, 20}, {10, 19}}));
}
