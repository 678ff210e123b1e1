#include <vector>

#include "tests/rules/GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(GameTest, SidewaysMovesStopAtWallsAndBlocks)
{
    struct Case {
        const char* name;
        std::vector<const char*> well;  // bottom rows
        int kind, turn, x, y;
        bool right;
        int expectedX;
    };
    const Case cases[] = {
        {"left wall", {}, 0, 0, -3, 0, false, -3},
        {"right wall", {}, 0, 0, 3, 0, true, 3},
        {"free to the left", {}, 6, 0, 0, 0, false, -1},
        {"free to the right", {}, 6, 0, 0, 0, true, 1},
        {"block on the left", {"...#......", "...#......"}, 6, 0, 0, 18, false, 0},
        {"block on the right, lower cell", {"..........", ".......#.."}, 6, 0, 1, 18, true, 1},
        {"gap beside the piece", {"...#......", ".........."}, 1, 0, 0, 18, false, 0},
    };
    for (const Case& c : cases) {
        Start(c.kind, c.turn);
        LoadWell(game, c.well);
        Place(c.kind, c.turn, c.x, c.y);
        screen.Forget();
        c.right ? game.MoveRight() : game.MoveLeft();
        EXPECT_EQ(game.ItemX, c.expectedX) << c.name;
        EXPECT_EQ(screen.calls, (c.expectedX == c.x ? Calls{} : Calls{"clear", "show"})) << c.name;
    }
}

TEST_F(GameTest, ATurnTriesFiveColumnsInOrder)
{
    struct Case {
        const char* name;
        std::vector<const char*> well;
        int kind, turn, x, y;
        int expectedX, expectedTurn;
    };
    const Case cases[] = {
        {"free", {}, 1, 0, 0, 0, 0, 1},
        {"standing I at column 10 lies down in 7 to 10", {}, 0, 1, 5, 0, 3, 2},
        {"standing I at column 1 lies down in 1 to 4", {}, 0, 3, -4, 0, -3, 0},
        {"standing I at column 9 lies in 7 to 10", {}, 0, 1, 4, 0, 3, 2},
        {"T by the left wall", {}, 1, 1, -4, 0, -3, 2},
        {"blocked in place and at +1, fits at +2",
         {"....#.....", "..........", "..........", "..........", "..........", "..........", "..........",
          ".........."},
         0, 1, 0, 12, 2, 2},
        {"fits nowhere: restored", {"...#.#....", "...#.#....", "...#.#....", "...#.#...."}, 0, 1, 0, 16, 0, 1},
        {"O turns in place", {}, 6, 3, 2, 5, 2, 0},
    };
    for (const Case& c : cases) {
        Start(c.kind, c.turn);
        LoadWell(game, c.well);
        Place(c.kind, c.turn, c.x, c.y);
        screen.Forget();
        game.Rotate();
        EXPECT_EQ(game.ItemX, c.expectedX) << c.name;
        EXPECT_EQ(game.ItemTurn, c.expectedTurn) << c.name;
        EXPECT_EQ(game.ItemY, c.y) << c.name;
        for (int i = 0; i < ModBlock::kCells; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(game.ItemCell[j][i], ModBlock::ItemShape[j][i][c.expectedTurn][c.kind]) << c.name;
        EXPECT_EQ(screen.calls, (Calls{"clear", "show"})) << c.name;
        EXPECT_EQ(game.TestRotate(), 1) << c.name;
    }
}

TEST_F(GameTest, TheOStepsThroughAllTurnsUnchanged)
{
    Start(6, 0);
    for (int n = 1; n <= 4; ++n) {
        game.Rotate();
        EXPECT_EQ(game.ItemTurn, n % 4);
        EXPECT_EQ(game.ItemX, 0);
        EXPECT_EQ(game.ItemCell[0][0], 5);
        EXPECT_EQ(game.ItemCell[1][3], 2);
    }
}

}  // namespace
