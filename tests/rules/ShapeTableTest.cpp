/*
 * Checks the piece table against hand-drawn pictures and against rules that need no pictures. Both
 * sources are turned into the same list of (column, row) cells, so a table entry and a drawing can
 * be compared directly. The fixture fills the shared static table before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/ModBlock.h"

namespace {

// Each kind's four turns side by side, columns 4 to 7 and rows 1 to 4 of the well.
const char* const kPictures[ModBlock::kKinds][4] = {
    {"####  .#..  ####  .#..",  // I
     "....  .#..  ....  .#..",
     "....  .#..  ....  .#..",
     "....  .#..  ....  .#.."},
    {".#..  .#..  ###.  .#..",  // T
     "###.  .##.  .#..  ##..",
     "....  .#..  ....  .#..",
     "....  ....  ....  ...."},
    {"..#.  .#..  ###.  .##.",  // L
     "###.  .#..  #...  ..#.",
     "....  .##.  ....  ..#.",
     "....  ....  ....  ...."},
    {"#...  .##.  ###.  ..#.",  // J
     "###.  .#..  ..#.  ..#.",
     "....  .#..  ....  .##.",
     "....  ....  ....  ...."},
    {"..#.  ##..  ..#.  ##..",  // Z
     ".##.  .##.  .##.  .##.",
     ".#..  ....  .#..  ....",
     "....  ....  ....  ...."},
    {".#..  .##.  .#..  .##.",  // S
     ".##.  ##..  .##.  ##..",
     "..#.  ....  ..#.  ....",
     "....  ....  ....  ...."},
    {".##.  .##.  .##.  .##.",  // O
     ".##.  .##.  .##.  .##.",
     "....  ....  ....  ....",
     "....  ....  ....  ...."},
};

using Cells = std::vector<std::pair<int, int>>;  // (column, row)

// The cells of a picture, listed column by column, top to bottom in each.
Cells FromPicture(int kind, int turn)
{
    // A turn takes four characters and two spaces, hence the step of 6: turn 1, column 5 reads
    // character 1 * 6 + 5 - 4 = 7. The column loop must stay outermost, as the order of the list
    // matters to the comparison.
    Cells cells;
    for (int column = 4; column <= 7; ++column)
        for (int row = 1; row <= 4; ++row)
            if (kPictures[kind][row - 1][turn * 6 + column - 4] == '#')
                cells.emplace_back(column, row);
    return cells;
}

// The first index picks the axis, 0 for column and 1 for row. Cells keep the table's own order and
// are not sorted.
Cells FromTable(int kind, int turn)
{
    Cells cells;
    for (int cell = 0; cell < ModBlock::kCells; ++cell)
        cells.emplace_back(ModBlock::ItemShape[0][cell][turn][kind], ModBlock::ItemShape[1][cell][turn][kind]);
    return cells;
}

class ShapeTable : public testing::Test {
protected:
    void SetUp() override { ModBlock::InitItemShape(); }
};

// Vectors compare in order, so the right cells in another sequence fail too. T at turn 0 must read
// (4,2), (5,1), (5,2), (6,2).
TEST_F(ShapeTable, MatchesThePicturesCellByCell)
{
    for (int kind = 0; kind < ModBlock::kKinds; ++kind)
        for (int turn = 0; turn < ModBlock::kTurns; ++turn)
            EXPECT_EQ(FromTable(kind, turn), FromPicture(kind, turn)) << "kind " << kind << " turn " << turn;
}

TEST_F(ShapeTable, EveryTurnHasFourDistinctCellsNearTheTopMiddle)
{
    for (int kind = 0; kind < ModBlock::kKinds; ++kind)
        for (int turn = 0; turn < ModBlock::kTurns; ++turn) {
            const Cells cells = FromTable(kind, turn);
            // The set drops duplicates, so a cell listed twice leaves fewer than 4.
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 4u) << "kind " << kind << " turn " << turn;
            for (const auto& [column, row] : cells) {
                EXPECT_TRUE(column >= 4 && column <= 7) << "kind " << kind << " turn " << turn;
                EXPECT_TRUE(row >= 1 && row <= 4) << "kind " << kind << " turn " << turn;
            }
        }
}

// Kinds 0, 4 and 5 (I, Z and S in the pictures) have two forms that alternate. The inequality
// keeps a table with four equal turns from passing.
TEST_F(ShapeTable, SymmetricKindsRepeat)
{
    for (const int kind : {0, 4, 5}) {
        EXPECT_EQ(FromTable(kind, 0), FromTable(kind, 2)) << "kind " << kind;
        EXPECT_EQ(FromTable(kind, 1), FromTable(kind, 3)) << "kind " << kind;
        EXPECT_NE(FromTable(kind, 0), FromTable(kind, 1)) << "kind " << kind;
    }
    // Kind 6, the O, looks the same in every turn, so turns 1 to 3 are held against turn 0.
    for (int turn = 1; turn < ModBlock::kTurns; ++turn)
        EXPECT_EQ(FromTable(6, turn), FromTable(6, 0));
}

}  // namespace
