// What the form draws on its areas as the rules call its Screen: the framed well with the first
// piece, the piece moved and the cells it leaves, and the preview, as pictures of the test
// platform's canvases. The drawing operations on their own: tests/look/DrawingTest.cpp.

#include <string>

#include "look/Layout.h"
#include "tests/form/FormFixture.h"
#include "tests/look/WellPictures.h"

namespace {

using namespace WellPictures;

using ScreenDrawingTest = FormTest;

}  // namespace

TEST_F(ScreenDrawingTest, StartShowsTheFramedEmptyWellWithTheFirstPiece)
{
    Start(0, 0);  // the lying I: columns 4 to 7 of row 1
    // The black frame from (3, 3) to (205, 405), the background inside and out.
    EXPECT_EQ(platform.well.Picture({0, 0, 8, 8}),
              "........\n"
              "........\n"
              "........\n"
              "...#####\n"
              "...#....\n"
              "...#....\n"
              "...#....\n"
              "...#....\n");
    EXPECT_EQ(platform.well.Picture({201, 401, 8, 7}),
              "....#...\n"
              "....#...\n"
              "....#...\n"
              "....#...\n"
              "#####...\n"
              "........\n"
              "........\n");
    for (int i = 3; i <= 205; ++i) {
        ASSERT_EQ(platform.well.Picture({i, 3, 1, 1}), "#\n") << i;
        ASSERT_EQ(platform.well.Picture({i, 405, 1, 1}), "#\n") << i;
    }
    for (int i = 3; i <= 405; ++i) {
        ASSERT_EQ(platform.well.Picture({3, i, 1, 1}), "#\n") << i;
        ASSERT_EQ(platform.well.Picture({205, i, 1, 1}), "#\n") << i;
    }
    EXPECT_EQ(platform.well.Picture({24, 24, 1, 1}), ".\n");  // the gap between cells
    EXPECT_EQ(Cells(platform.well), CellsWith({{4, 1}, {5, 1}, {6, 1}, {7, 1}}));
}

TEST_F(ScreenDrawingTest, ACellShownThenClearedLooksLikeAnEmptyCell)
{
    Start(0, 0);
    const std::string emptyFromDrawBack = platform.well.Picture(Cell(1, 20));
    game.MoveRight();
    EXPECT_EQ(platform.well.Picture(Cell(4, 1)), emptyFromDrawBack);
    EXPECT_EQ(Cells(platform.well), CellsWith({{5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST_F(ScreenDrawingTest, ClearingAPieceLeavesTheBlocksItCameInOver)
{
    Start(0, 0);
    game.Board(4, 1) = 1;  // as if the piece had come in over a settled block
    game.MoveRight();
    EXPECT_EQ(Cells(platform.well), CellsWith({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST_F(ScreenDrawingTest, PreviewShowsTheNextPieceOnAClearedBackground)
{
    const int size = Layout::SurfaceOf(Layout::kNextArea).width;
    Start(0, 0, 0, 1);  // next: the standing I, its lowest cell cut off by the edge
    EXPECT_EQ(platform.preview.Picture(), PreviewWith({{5, 1}, {5, 2}, {5, 3}, {5, 4}}, size));

    game.NextKind = 6;
    game.NextTurn = 0;
    game.GetNextItemData();
    form.ShowNextItem();
    EXPECT_EQ(platform.preview.Picture(), PreviewWith({{5, 1}, {6, 1}, {5, 2}, {6, 2}}, size));
}
