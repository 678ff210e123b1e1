// Long random games from many seeds: whatever the player does, the state stays sound.
#include <random>

#include "rules/Random.h"
#include "tests/rules/GameFixture.h"

namespace {

// Indexed by the rows one step removes: two at once give 400, two single ones 200.
constexpr int kPoints[] = {0, 100, 400, 900, 1600};

// A failed ASSERT leaves only this helper, so the caller's loop goes on. Each label must have been
// written before the first call, because at() throws on a missing key.
void ExpectSound(const Game& game, const RecordingScreen& screen, std::int32_t expectedScore, const char* after)
{
    ASSERT_TRUE(WallsIntact(game)) << after;
    for (int i = 0; i < ModBlock::kCells; ++i)
        ASSERT_TRUE(WellBoard::InWell(game.ItemX + game.ItemCell[0][i], game.ItemY + game.ItemCell[1][i])) << after;
    // Integer division: 9900 points still mean speed 0, 10000 mean speed 1.
    ASSERT_EQ(ModBlock::Speed, game.Score / 10000) << after;
    ASSERT_EQ(game.Score, expectedScore) << after;
    ASSERT_TRUE(screen.interval == 10 || (screen.interval >= 30 && screen.interval <= 300)) << after;
    // At 10 the comparison is with itself; a slower interval must equal what DropInterval()
    // returns now.
    ASSERT_EQ(screen.interval == 10 ? 10 : game.DropInterval(), screen.interval) << after;
    auto label = [&](Label which) { return screen.labels.at(which); };
    ASSERT_EQ(label(Label::Labscore), "得分:" + std::to_string(game.Score)) << after;
    ASSERT_EQ(label(Label::Labline), "行数:" + std::to_string(game.LineCount)) << after;
    ASSERT_EQ(label(Label::LabSpeed), "速度:" + std::to_string(ModBlock::Speed)) << after;
}

// The clock every game of the random play is seeded from.
std::uint64_t seed = 0;

// Reads the variable at each call, so the loop moves the clock just by changing seed.
std::uint64_t Seed()
{
    return seed;
}

TEST_F(GameTest, RandomPlayKeepsTheInvariants)
{
    ClockRandom pieces(Seed);
    // One Game serves all the seeds, so start_Click must also clear what the previous run left.
    Game play(screen, pieces);
    std::int64_t totalRows = 0;
    for (seed = 1; seed <= 120; ++seed) {
        std::mt19937 player(static_cast<unsigned>(seed));
        play.start_Click();
        std::int32_t expectedScore = 0;
        for (int step = 0; step < 6000; ++step) {
            const auto linesBefore = play.LineCount;
            // 0 to 4 tick, 5 left, 6 right, 7 and 8 turn, 9 down.
            const int action = static_cast<int>(player() % 10);
            const char* name = "";
            if (action < 5) {
                name = "tick";
                if (!screen.timerEnabled) {
                    if (!screen.pauseEnabled) {
                        play.start_Click();  // the game ended: a new one
                        expectedScore = 0;
                        name = "start";
                    } else {
                        screen.SetTimerEnabled(true);
                    }
                    // Skips the checks below, so linesBefore is never compared with a new game's
                    // count.
                    continue;
                }
                play.Timer1_Timer();
            } else if (action == 9) {
                name = "down";
                screen.SetTimerInterval(player() % 2 ? 10 : play.DropInterval());
            } else {
                name = action < 7 ? "left/right" : "turn";
                screen.SetTimerEnabled(false);
                if (action == 5)
                    play.MoveLeft();
                else if (action == 6)
                    play.MoveRight();
                else
                    play.Rotate();
                screen.SetTimerEnabled(true);
            }
            const int removed = play.LineCount - linesBefore;
            ASSERT_GE(removed, 0) << name;
            // With the assertion above, this keeps the index within kPoints, whose last entry is
            // for 4 rows.
            if (removed < 5)
                expectedScore += kPoints[removed];
            totalRows += removed;
            ExpectSound(play, screen, expectedScore, name);
        }
    }
    EXPECT_GT(totalRows, 0);  // the runs did reach the row removal
}

}  // namespace
