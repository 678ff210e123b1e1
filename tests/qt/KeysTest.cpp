// The arrow keys as real key events through the window, with the focus on either area.

#include <QApplication>

#include "tests/qt/SameImage.h"
#include "tests/qt/WindowFixture.h"

namespace {

class KeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Start(1, 0);  // the T in columns 4 to 6: free to move and turn
    }

    // Stops the clock so a key that starts it can be seen doing so.
    void Hold()
    {
        window.TheForm().SetTimerEnabled(false);
        ASSERT_FALSE(timer.Enabled());
    }

    void ExpectFullIntervalStarted()
    {
        EXPECT_TRUE(timer.Enabled());
        EXPECT_GT(window.TimerRemaining(), timer.Interval() - 50);
    }
};

}  // namespace

TEST_F(KeysTest, ArrowsSteerThePieceAndRestartTheTimerWhicheverAreaHasTheFocus)
{
    struct Row {
        Qt::Key key;
        int columnStep;
        int turnStep;
    };
    const Row rows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, +1, 0}, {Qt::Key_Up, 0, +1}};
    for (const char* area : {"GameArea", "NextArea"}) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            for (const Row& row : rows) {
                SCOPED_TRACE(testing::Message() << area << " key " << row.key << " modifiers " << modifiers);
                Focus(area);
                Hold();
                const int column = game.ItemX;
                const int turn = game.ItemTurn;
                Click(row.key, modifiers);
                EXPECT_EQ(game.ItemX, column + row.columnStep);
                EXPECT_EQ(game.ItemTurn, (turn + row.turnStep) % 4);
                ExpectFullIntervalStarted();
                Click(row.key == Qt::Key_Left ? Qt::Key_Right : row.key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up,
                      modifiers);  // back towards the middle
            }
        }
    }
}

TEST_F(KeysTest, AutoRepeatedPressesKeepMoving)
{
    Press(Qt::Key_Left);
    Press(Qt::Key_Left, true);
    Press(Qt::Key_Left, true);
    Release(Qt::Key_Left);
    EXPECT_EQ(game.ItemX, -3);
}

TEST_F(KeysTest, LeftAgainstTheWallLeavesTheWellAloneButRestartsTheTimer)
{
    for (int i = 0; i < 3; ++i)
        Click(Qt::Key_Left);
    ASSERT_EQ(game.ItemX, -3);
    const QImage before = Area("GameArea")->Image();
    Hold();
    Click(Qt::Key_Left);
    EXPECT_EQ(game.ItemX, -3);
    EXPECT_TRUE(SameImage(Area("GameArea")->Image(), before));
    ExpectFullIntervalStarted();
}

TEST_F(KeysTest, DownDropsFastUntilItsRealReleaseOnTheWell)
{
    Press(Qt::Key_Down);
    EXPECT_EQ(timer.Interval(), 10);
    EXPECT_TRUE(timer.Enabled());
    // X11 repeats a held key as release and press pairs.
    Release(Qt::Key_Down, true);
    Press(Qt::Key_Down, true);
    EXPECT_EQ(timer.Interval(), 10);
    Release(Qt::Key_Down);
    EXPECT_EQ(timer.Interval(), game.DropInterval());
    EXPECT_EQ(timer.Interval(), 300);
}

TEST_F(KeysTest, ReleasingDownOnThePreviewKeepsTheFastDrop)
{
    Focus("NextArea");
    Click(Qt::Key_Down);
    EXPECT_EQ(timer.Interval(), 10);
}

TEST_F(KeysTest, DownWhilePausedOnlyChangesTheInterval)
{
    Action("GamePause")->trigger();
    ASSERT_FALSE(timer.Enabled());
    Press(Qt::Key_Down, false);
    EXPECT_EQ(timer.Interval(), 10);
    EXPECT_FALSE(timer.Enabled());
    Release(Qt::Key_Down);
    EXPECT_EQ(timer.Interval(), 300);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(KeysTest, OtherKeysDoNothing)
{
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_4, Qt::Key_Home,
                              Qt::Key_PageDown, Qt::Key_F1}) {
        SCOPED_TRACE(key);
        const QImage well = Area("GameArea")->Image();
        const int column = game.ItemX;
        const int row = game.ItemY;
        const int turn = game.ItemTurn;
        Hold();
        Click(key);
        EXPECT_EQ(game.ItemX, column);
        EXPECT_EQ(game.ItemY, row);
        EXPECT_EQ(game.ItemTurn, turn);
        EXPECT_FALSE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), 300);
        EXPECT_TRUE(SameImage(Area("GameArea")->Image(), well));
    }
}

TEST_F(KeysTest, TabMovesTheFocusBetweenTheAreas)
{
    ASSERT_EQ(QApplication::focusWidget(), Area("GameArea"));
    Click(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Area("NextArea"));
    Click(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Area("GameArea"));
    Click(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Area("NextArea"));
}

TEST_F(WindowTest, KeysBeforeTheFirstGameDoNothing)
{
    const QImage well = Area("GameArea")->Image();
    for (const char* area : {"GameArea", "NextArea"}) {
        Focus(area);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            Click(key);
    }
    EXPECT_FALSE(game.Started());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 250);
    EXPECT_TRUE(SameImage(Area("GameArea")->Image(), well));
}
