#include <vector>

#include "tests/rules/GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(GameTest, ATickMovesThePieceOneRowDown)
{
    Start(0, 0);
    game.Timer1_Timer();
    EXPECT_EQ(game.ItemY, 1);
    EXPECT_EQ(screen.calls, (Calls{"clear", "show"}));
    EXPECT_TRUE(screen.timerEnabled);
    EXPECT_EQ(screen.timerStarts, 1);
}

TEST_F(GameTest, APieceReachingTheFloorRestsOneIntervalThenLands)
{
    Start(0, 0, 4, 1);
    Place(0, 0, 0, 18);  // lying I in row 19
    random.PushPiece(3, 2);
    screen.interval = 10;  // a fast drop in progress

    game.Timer1_Timer();
    EXPECT_EQ(game.ItemY, 19);
    EXPECT_EQ(game.Board(4, 20), 0);

    screen.Forget();
    game.Timer1_Timer();
    EXPECT_EQ(WellText(game, 19), "..........\n...####...\n");
    EXPECT_EQ(screen.calls, (Calls{"show", "next"}));
    EXPECT_EQ(std::tuple(game.ItemKind, game.ItemTurn, game.ItemX, int{game.ItemY}), std::tuple(4, 1, 0, 0));
    EXPECT_EQ(std::tuple(game.NextKind, int{game.NextTurn}), std::tuple(3, 2));
    for (int i = 0; i < ModBlock::kCells; ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(game.ItemCell[j][i], ModBlock::ItemShape[j][i][1][4]);
            EXPECT_EQ(game.NextCell[j][i], ModBlock::ItemShape[j][i][2][3]);
        }
    EXPECT_EQ(screen.interval, 300);
    EXPECT_TRUE(screen.timerEnabled);
    EXPECT_TRUE(screen.pauseEnabled);
}

TEST_F(GameTest, APieceRestingOnBlocksFallsOnIfMovedOverAGap)
{
    Start(6, 0);
    LoadWell(game, {"######...."});
    Place(6, 0, 0, 17);  // O in columns 5 and 6, rows 18 and 19, resting on row 20
    ASSERT_EQ(game.TestBottom(), 1);
    game.MoveRight();
    game.MoveRight();
    ASSERT_EQ(game.TestBottom(), 0);
    game.Timer1_Timer();
    EXPECT_EQ(game.ItemY, 18);
    EXPECT_EQ(game.Board(7, 19), 0);
}

TEST_F(GameTest, TheGameEndsWhenTheNewPieceCannotFall)
{
    Start(6, 0, 0, 0);  // the next piece is a lying I across columns 4 to 7
    LoadWell(game, {});
    for (int row = 2; row <= kWellRows; ++row)
        game.Board(5, row) = 1;
    Place(6, 0, 4, 18);  // O landing in columns 9 and 10
    random.PushPiece(1, 0);

    game.Timer1_Timer();
    EXPECT_FALSE(screen.timerEnabled);
    EXPECT_FALSE(screen.pauseEnabled);
    EXPECT_EQ(screen.calls, (Calls{"show", "next"}));  // the last piece stays drawn where it came in
    EXPECT_EQ(std::tuple(game.ItemKind, game.ItemTurn, int{game.ItemY}), std::tuple(0, 0, 0));
    EXPECT_EQ(game.Board(9, 19), 1);

    screen.Forget();
    random.PushPiece(2, 0);
    random.PushPiece(2, 0);
    game.start_Click();
    EXPECT_TRUE(screen.pauseEnabled);
    EXPECT_TRUE(screen.timerEnabled);
}

TEST_F(GameTest, ANewPieceOverBlocksWithRoomBelowPlaysOn)
{
    Start(0, 1, 6, 0);  // the next piece is the O in columns 5 and 6, rows 1 and 2
    LoadWell(game, {});
    game.Board(5, 1) = 1;
    game.Board(6, 1) = 1;
    Place(0, 1, -4, 16);  // standing I on the floor in column 1
    random.PushPiece(0, 0);

    game.Timer1_Timer();
    EXPECT_EQ(game.ItemKind, 6);
    EXPECT_TRUE(screen.timerEnabled);
    EXPECT_TRUE(screen.pauseEnabled);
    game.Timer1_Timer();
    EXPECT_EQ(game.ItemY, 1);
    EXPECT_EQ(game.Board(5, 1), 1);  // the blocks it covered are still there
}

}  // namespace
