#include <set>
#include <tuple>
#include <vector>

#include "rules/Random.h"

#include "tests/rules/GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The clock the seeding tests set by hand.
std::uint64_t now = 0;

std::uint64_t Now()
{
    return now;
}

TEST_F(GameTest, BeforeTheFirstStartNothingHappens)
{
    game.Timer1_Timer();
    game.MoveLeft();
    game.MoveRight();
    game.Rotate();
    EXPECT_FALSE(game.Started());
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_FALSE(screen.timerEnabled);
    EXPECT_EQ(screen.timerStarts, 0);
    EXPECT_EQ(game.ItemY, 0);
}

TEST_F(GameTest, StartBuildsTheWellDrawsItAndRunsTheTimer)
{
    random.PushPiece(2, 1);
    random.PushPiece(5, 3);
    game.start_Click();

    EXPECT_EQ(screen.calls, (Calls{"frame", "back", "show", "next"}));
    EXPECT_EQ(screen.labels[Label::Labscore], "得分:0");
    EXPECT_EQ(screen.labels[Label::Labline], "行数:0");
    EXPECT_EQ(screen.labels[Label::LabSpeed], "速度:0");
    EXPECT_EQ(screen.labels[Label::LabStartLine], "级别:0");
    EXPECT_EQ(screen.interval, 300);
    EXPECT_TRUE(screen.timerEnabled);
    EXPECT_EQ(screen.pauseCaption, "暂停");
    EXPECT_TRUE(screen.pauseEnabled);

    EXPECT_EQ(game.BaseInterval, 300);
    EXPECT_EQ(std::tuple(game.ItemKind, game.ItemTurn, game.NextKind, int{game.NextTurn}), std::tuple(2, 1, 5, 3));
    EXPECT_EQ(std::tuple(game.ItemX, int{game.ItemY}), std::tuple(0, 0));
    for (int i = 0; i < ModBlock::kCells; ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(game.ItemCell[j][i], ModBlock::ItemShape[j][i][1][2]);
            EXPECT_EQ(game.NextCell[j][i], ModBlock::ItemShape[j][i][3][5]);
        }
    EXPECT_TRUE(WallsIntact(game));
    std::string empty;
    for (int row = 1; row <= kWellRows; ++row)
        empty += "..........\n";
    EXPECT_EQ(WellText(game), empty);
    EXPECT_EQ(game.Board(0, 1), 1);
    EXPECT_EQ(game.Board(11, 20), 1);
    EXPECT_EQ(game.Board(5, 0), 1);
    EXPECT_EQ(game.Board(5, 21), 1);
}

TEST_F(GameTest, StartDropsTheGameInPlayWhateverItsState)
{
    struct Case {
        const char* name;
        bool paused;
        bool ended;
    };
    for (const Case c : {Case{"running", false, false}, Case{"paused", true, false}, Case{"ended", false, true}}) {
        Start(0, 0);
        LoadWell(game, {"#########.", "#########."});
        game.Score = 1234;
        game.LineCount = 7;
        ModBlock::Speed = 3;
        game.ItemY = 5;
        if (c.paused) {
            screen.SetTimerEnabled(false);
            screen.SetPauseCaption("继续");
        }
        if (c.ended) {
            screen.SetTimerEnabled(false);
            screen.SetPauseEnabled(false);
        }
        random.PushPiece(3, 2);
        random.PushPiece(1, 1);
        game.start_Click();
        EXPECT_EQ(game.Score, 0) << c.name;
        EXPECT_EQ(game.LineCount, 0) << c.name;
        EXPECT_EQ(ModBlock::Speed, 0) << c.name;
        EXPECT_EQ(game.ItemY, 0) << c.name;
        EXPECT_EQ(std::tuple(game.ItemKind, game.ItemTurn, game.NextKind, int{game.NextTurn}), std::tuple(3, 2, 1, 1))
            << c.name;
        EXPECT_EQ(game.Board(1, 20), 0) << c.name;
        EXPECT_TRUE(screen.timerEnabled) << c.name;
        EXPECT_EQ(screen.interval, 300) << c.name;
        EXPECT_EQ(screen.pauseCaption, "暂停") << c.name;
        EXPECT_TRUE(screen.pauseEnabled) << c.name;
    }
}

TEST_F(GameTest, DropIntervalFollowsSpeedAndNeverFallsBelowTheSpeedNineValue)
{
    Start(6, 0);
    const std::pair<int, int> cases[] = {{0, 300}, {1, 270}, {5, 150}, {9, 30}, {10, 30}, {11, 30}, {1000, 30}};
    for (const auto& [speed, interval] : cases) {
        ModBlock::Speed = speed;
        EXPECT_EQ(game.DropInterval(), interval) << "speed " << speed;
    }
}

TEST_F(GameTest, EveryGameIsSeededFromTheClock)
{
    ClockRandom clock(Now);
    Game seeded(screen, clock);
    std::vector<std::tuple<int, int, int, int>> firsts;
    for (now = 1; now <= 40; ++now) {
        seeded.start_Click();
        firsts.emplace_back(seeded.ItemKind, seeded.ItemTurn, seeded.NextKind, seeded.NextTurn);
    }
    now = 7;
    seeded.start_Click();
    EXPECT_EQ(std::tuple(seeded.ItemKind, seeded.ItemTurn, seeded.NextKind, int{seeded.NextTurn}), firsts[6]);
    std::set<int> kinds;
    for (const auto& first : firsts)
        kinds.insert(std::get<0>(first));
    EXPECT_GT(kinds.size(), 3u);
}

TEST(Random, ValuesStayInsideTheUnitInterval)
{
    ClockRandom random([] { return std::uint64_t{42}; });
    random.SeedFromClock();
    int counts[7]{};
    for (int n = 0; n < 70000; ++n) {
        const double value = random.Next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ++counts[Int(value * 7)];
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(Int(0.999999), 0);
    EXPECT_EQ(Int(6.99), 6);
}

}  // namespace
