#include <vector>

#include "tests/rules/GameFixture.h"

namespace {

struct Case {
    const char* name;
    std::vector<const char*> before;  // the well's bottom rows
    std::vector<const char*> after;   // as many bottom rows afterwards
    int scoreBefore;
    int rows;       // rows removed
    int points;     // points added
    int speed;      // speed afterwards
    int interval;   // ms afterwards
};

const Case kCases[] = {
    {"rows 19 and 20 together",
     {"#.........", "##........", "#########.", "##########", "##########"},
     {"..........", "..........", "#.........", "##........", "#########."},
     0, 2, 400, 0, 300},
    {"two full rows with a gap",
     {"..#.......", "##########", "####.#####", "##########"},
     {"..........", "..........", "..#.......", "####.#####"},
     0, 2, 400, 0, 300},
    {"no full row", {".#########", "#########."}, {".#########", "#########."}, 500, 0, 0, 0, 300},
    {"one row", {"#.........", "##########"}, {"..........", "#........."}, 0, 1, 100, 0, 300},
    {"three rows", {"##########", "##########", "##########"}, {"..........", "..........", ".........."}, 0, 3, 900, 0, 300},
    {"four rows",
     {"#.#.#.#.#.", "##########", "##########", "##########", "##########"},
     {"..........", "..........", "..........", "..........", "#.#.#.#.#."},
     0, 4, 1600, 0, 300},
    {"more than four rows earn nothing",
     {"##########", "##########", "##########", "##########", "##########"},
     {"..........", "..........", "..........", "..........", ".........."},
     0, 5, 0, 0, 300},
    {"9,900 to 10,300 raises the speed", {"##########", "##########"}, {"..........", ".........."}, 9900, 2, 400, 1, 270},
    {"speed 10 keeps the speed-9 interval", {"##########", "##########", "##########", "##########"},
     {"..........", "..........", "..........", ".........."}, 99000, 4, 1600, 10, 30},
};

TEST_F(GameTest, ClearLineRemovesFullRowsAndScores)
{
    for (const Case& c : kCases) {
        Start(6, 0);
        LoadWell(game, c.before);
        game.Score = c.scoreBefore;
        game.LineCount = 10;
        ModBlock::Speed = c.scoreBefore / 10000;
        screen.interval = 10;

        game.ClearLine();

        Game expected(screen, random);
        expected.InitData();
        LoadWell(expected, c.after);
        EXPECT_EQ(WellText(game), WellText(expected)) << c.name;
        EXPECT_EQ(game.LineCount, 10 + c.rows) << c.name;
        EXPECT_EQ(game.Score, c.scoreBefore + c.points) << c.name;
        EXPECT_EQ(ModBlock::Speed, c.speed) << c.name;
        EXPECT_EQ(screen.interval, c.interval) << c.name;
        EXPECT_EQ(screen.calls, std::vector<std::string>(c.rows, "back")) << c.name;
        // The three labels are written on every landing, full rows or not.
        EXPECT_EQ(screen.labelWrites, 3) << c.name;
        EXPECT_EQ(screen.labels[Label::Labscore], "得分:" + std::to_string(c.scoreBefore + c.points)) << c.name;
        EXPECT_EQ(screen.labels[Label::Labline], "行数:" + std::to_string(10 + c.rows)) << c.name;
        EXPECT_EQ(screen.labels[Label::LabSpeed], "速度:" + std::to_string(c.speed)) << c.name;
    }
}

TEST_F(GameTest, TheTopRowIsEmptyAfterAShiftAndNeverRemovedByTheScanItself)
{
    struct TopCase {
        const char* name;
        const char* row1;
        bool row20Full;
        const char* row1After;
        const char* row2After;
        int rows;
    };
    const TopCase cases[] = {
        {"blocks in row 1 move down, not doubled", "#.#.#.#.#.", true, "..........", "#.#.#.#.#.", 1},
        {"a full row 1 alone stays", "##########", false, "##########", "..........", 0},
        // Moved into row 2 by the first removal, the full row is found there and removed too.
        {"a full row 1 above a full row 20", "##########", true, "..........", "..........", 2},
    };
    for (const TopCase& c : cases) {
        Start(6, 0);
        LoadWell(game, {});
        for (int column = 1; column <= kWellColumns; ++column) {
            game.Board(column, 1) = c.row1[column - 1] == '#';
            game.Board(column, 20) = c.row20Full || column == 1;
        }
        game.ClearLine();
        EXPECT_EQ(WellText(game).substr(0, 22), std::string(c.row1After) + "\n" + c.row2After + "\n") << c.name;
        EXPECT_EQ(game.LineCount, c.rows) << c.name;
        EXPECT_TRUE(WallsIntact(game)) << c.name;
    }
}

TEST_F(GameTest, ALandingThatFillsRowsRemovesThemBeforeTheNextPieceComesIn)
{
    Start(0, 1, 6, 0);
    LoadWell(game, {"#########.", "#########.", "#########.", "#########."});
    Place(0, 1, 5, 16);  // standing I in column 10, rows 17 to 20
    random.PushPiece(2, 0);
    game.Timer1_Timer();
    EXPECT_EQ(game.Score, 1600);
    EXPECT_EQ(game.LineCount, 4);
    EXPECT_EQ(WellText(game, 17), "..........\n..........\n..........\n..........\n");
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"back", "back", "back", "back", "show", "next"}));
    EXPECT_TRUE(screen.timerEnabled);
}

}  // namespace
