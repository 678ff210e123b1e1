// Timer1 on its own: the enabled flag, the interval and when a full interval starts.

#include <gtest/gtest.h>

#include "qt/DropTimer.h"

namespace {

class DropTimerTest : public testing::Test {
protected:
    int ticks = 0;
    DropTimer timer{250, [this] { ++ticks; }};
};

}  // namespace

TEST_F(DropTimerTest, StartsDisabledAndANewIntervalDoesNotStartIt)
{
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 250);
    timer.SetInterval(100);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100);
    EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST_F(DropTimerTest, EnablingStartsAFullIntervalAndANewIntervalStartsAgain)
{
    timer.SetInterval(5000);
    timer.SetEnabled(true);
    EXPECT_GT(timer.RemainingTime(), 4900);
    timer.SetInterval(200);
    EXPECT_LE(timer.RemainingTime(), 200);
    EXPECT_GT(timer.RemainingTime(), 150);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.RemainingTime(), -1);
    EXPECT_EQ(timer.Interval(), 200);
}

TEST_F(DropTimerTest, TicksOnlyWhileEnabled)
{
    timer.Tick();
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 2);
    timer.SetEnabled(false);
    timer.Tick();
    EXPECT_EQ(ticks, 2);
}

TEST_F(DropTimerTest, AnIntervalOfZeroNeverComesDue)
{
    timer.SetInterval(0);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.RemainingTime(), -1);
}
