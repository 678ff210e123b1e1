// Timer1 on its own: the enabled flag, the interval and when a full interval starts, as the
// platform's timer sees it.

#include <gtest/gtest.h>

#include "form/DropTimer.h"
#include "tests/form/FormFixture.h"

TEST(DropTimerTest, EnablingAndANewIntervalWhileEnabledStartAFullInterval)
{
    TestPlatform platform;
    DropTimer timer(platform, 250);
    EXPECT_FALSE(timer.Enabled());
    timer.SetInterval(100);  // disabled: nothing starts
    EXPECT_FALSE(platform.armed);
    EXPECT_EQ(timer.Interval(), 100);

    timer.SetEnabled(true);
    EXPECT_TRUE(platform.armed);
    EXPECT_EQ(platform.armedFor, 100);
    timer.SetEnabled(true);  // already enabled: the interval runs on
    EXPECT_EQ(timer.Starts(), 1);
    timer.SetInterval(200);
    EXPECT_EQ(platform.armedFor, 200);
    EXPECT_EQ(timer.Starts(), 2);

    timer.SetEnabled(false);
    EXPECT_FALSE(platform.armed);
    EXPECT_EQ(timer.Interval(), 200);
}

TEST(DropTimerTest, AnIntervalOfZeroOrLessNeverTicks)
{
    TestPlatform platform;
    DropTimer timer(platform, 250);
    for (const int interval : {0, -30}) {
        timer.SetInterval(interval);
        timer.SetEnabled(true);
        EXPECT_TRUE(timer.Enabled());
        EXPECT_FALSE(platform.armed) << interval;
        timer.SetEnabled(false);
    }
}

TEST_F(FormTest, ATickComesOnlyWhileEnabledAndTheNextIntervalStartsAsItEnds)
{
    form.TimerFired();  // before the first game: the timer is disabled
    EXPECT_FALSE(game.Started());
    Start(6, 0);
    const int arms = platform.arms;
    form.TimerFired();
    EXPECT_EQ(game.ItemY, 1);
    EXPECT_EQ(platform.arms, arms + 1);  // once: the tick's own enabling
    EXPECT_TRUE(platform.armed);
    form.GamePause_Click();
    form.TimerFired();  // due as it paused
    EXPECT_EQ(game.ItemY, 1);
}
