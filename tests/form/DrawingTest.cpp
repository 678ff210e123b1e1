// What the drawing operations leave on the areas: the well's frame and cells, the piece and
// the preview, as pictures of a canvas and of the form's records.

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "look/Colours.h"
#include "look/Drawing.h"
#include "rules/ModBlock.h"
#include "tests/form/FormFixture.h"

namespace {

constexpr int kBlockSpan = 19;  // pixels of a block, both corners covered

// A block's picture at (x, y) of a block: black, then palette 8 and 7 edges round the face.
char BlockPixel(int x, int y)
{
    const int ring = std::min({x, y, kBlockSpan - 1 - x, kBlockSpan - 1 - y});
    return ring == 0 ? '#' : ring == 1 ? '8' : ring == 2 ? '7' : 'o';
}

Rect Cell(int column, int row)
{
    return {5 + 20 * (column - 1), 5 + 20 * (row - 1), kBlockSpan, kBlockSpan};
}

// The well in cells, a row a line: B a block, . an empty cell, ? anything else.
std::string Cells(const TestCanvas& well)
{
    std::string block;
    std::string empty;
    for (int y = 0; y < kBlockSpan; ++y) {
        for (int x = 0; x < kBlockSpan; ++x)
            block += BlockPixel(x, y);
        block += '\n';
        empty += std::string(kBlockSpan, '.') + '\n';
    }
    std::string cells;
    for (int row = 1; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column) {
            const std::string cell = well.Picture(Cell(column, row));
            cells += cell == block ? 'B' : cell == empty ? '.' : '?';
        }
        cells += '\n';
    }
    return cells;
}

// The well in cells with blocks where given, (column, row).
std::string CellsWith(const std::set<std::pair<int, int>>& blocks)
{
    std::string cells;
    for (int row = 1; row <= kWellRows; ++row) {
        for (int column = 1; column <= kWellColumns; ++column)
            cells += blocks.count({column, row}) ? 'B' : '.';
        cells += '\n';
    }
    return cells;
}

// The preview as it should look: blocks at (20 * column - 70, 20 * row), cut at the edge.
std::string PreviewWith(const std::set<std::pair<int, int>>& cells, int size)
{
    std::string rows(static_cast<std::size_t>((size + 1) * size), '.');
    for (int y = 0; y < size; ++y)
        rows[static_cast<std::size_t>((size + 1) * y + size)] = '\n';
    for (const auto& [column, row] : cells)
        for (int y = 0; y < kBlockSpan; ++y)
            for (int x = 0; x < kBlockSpan; ++x) {
                const int px = 20 * column - 70 + x;
                const int py = 20 * row + y;
                if (px < size && py < size)
                    rows[static_cast<std::size_t>((size + 1) * py + px)] = BlockPixel(x, y);
            }
    return rows;
}

using DrawingTest = FormTest;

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

TEST_F(DrawingTest, StartShowsTheFramedEmptyWellWithTheFirstPiece)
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

TEST_F(DrawingTest, DrawBackShowsTheSettledCellsAndNotThePiece)
{
    Start(6, 0);
    game.Board(1, 20) = 1;
    game.Board(10, 19) = 1;
    Drawing::DrawBack(form.Area(AreaName::GameArea), game);
    EXPECT_EQ(Cells(platform.well), CellsWith({{1, 20}, {10, 19}}));
}

TEST_F(DrawingTest, ACellShownThenClearedLooksLikeAnEmptyCell)
{
    Start(0, 0);
    const std::string emptyFromDrawBack = platform.well.Picture(Cell(1, 20));
    game.MoveRight();
    EXPECT_EQ(platform.well.Picture(Cell(4, 1)), emptyFromDrawBack);
    EXPECT_EQ(Cells(platform.well), CellsWith({{5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST_F(DrawingTest, ClearingAPieceLeavesTheBlocksItCameInOver)
{
    Start(0, 0);
    game.Board(4, 1) = 1;  // as if the piece had come in over a settled block
    game.MoveRight();
    EXPECT_EQ(Cells(platform.well), CellsWith({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST_F(DrawingTest, PreviewShowsTheNextPieceOnAClearedBackground)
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
