// Start, Pause and Continue, the end of a game, Exit and closing the window.

#include <QTimer>

#include "tests/qt/WindowFixture.h"

namespace {

const QString kPause = QStringLiteral("暂停");
const QString kContinue = QStringLiteral("继续");

// Runs the application's event loop until something ends it; a watchdog reports 1 if nothing does.
int RunEventLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    return QApplication::exec();
}

}  // namespace

TEST_F(WindowTest, PauseHoldsTheTimerAndContinueRestartsIt)
{
    Start();
    QAction* pause = Action("GamePause");
    ASSERT_TRUE(pause->isEnabled());
    ASSERT_EQ(pause->text(), kPause);

    pause->trigger();
    EXPECT_EQ(pause->text(), kContinue);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 300);

    pause->trigger();
    EXPECT_EQ(pause->text(), kPause);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 300);
    EXPECT_GT(window.TimerRemaining(), 250);
}

TEST_F(WindowTest, FunctionKeysReachTheirCommands)
{
    random.PushPiece(2, 1);
    random.PushPiece(3, 2);
    Click(Qt::Key_F5);
    ASSERT_TRUE(game.Started());
    EXPECT_EQ(game.ItemKind, 2);
    EXPECT_TRUE(timer.Enabled());

    Click(Qt::Key_F8);
    EXPECT_EQ(Action("GamePause")->text(), kContinue);
    EXPECT_FALSE(timer.Enabled());
    Click(Qt::Key_F8);
    EXPECT_EQ(Action("GamePause")->text(), kPause);
    EXPECT_TRUE(timer.Enabled());
}

// The menu shows the shortcuts, and the form takes their keys from either area: once each, and
// only without a modifier.
TEST_F(WindowTest, FunctionKeysChooseOnceAndOnlyAlone)
{
    EXPECT_EQ(Action("start")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Action("GamePause")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Action("qui")->shortcut(), QKeySequence(Qt::Key_F9));
    int triggered = 0;
    for (const char* name : {"start", "GamePause", "qui"})
        QObject::connect(Action(name), &QAction::triggered, [&] { ++triggered; });
    for (const char* area : {"GameArea", "NextArea"}) {
        SCOPED_TRACE(area);
        Focus(area);
        random.PushPiece(2, 1);
        random.PushPiece(3, 2);
        Click(Qt::Key_F5);
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.ItemKind, 2);  // one new game, from the two pieces given
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier)}) {
            SCOPED_TRACE(modifiers);
            Click(Qt::Key_F8, modifiers);
            EXPECT_EQ(Action("GamePause")->text(), kPause);
            Click(Qt::Key_F5, modifiers);
            EXPECT_EQ(game.ItemKind, 2);
        }
        Click(Qt::Key_F8);
        EXPECT_EQ(Action("GamePause")->text(), kContinue);
        Click(Qt::Key_F8);
        EXPECT_EQ(Action("GamePause")->text(), kPause);
    }
    EXPECT_EQ(triggered, 0);  // the form chose them, not the menu's shortcuts
}

TEST_F(WindowTest, StartWhilePausedRunsANewGame)
{
    Start();
    Action("GamePause")->trigger();
    Start(6, 0);
    EXPECT_EQ(game.ItemKind, 6);
    EXPECT_EQ(Action("GamePause")->text(), kPause);
    EXPECT_TRUE(Action("GamePause")->isEnabled());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(Child<QLabel>("Labscore")->text(), QStringLiteral("得分:0"));
    EXPECT_EQ(Child<QLabel>("Labline")->text(), QStringLiteral("行数:0"));
    EXPECT_EQ(Child<QLabel>("LabSpeed")->text(), QStringLiteral("速度:0"));
    EXPECT_EQ(Child<QLabel>("LabStartLine")->text(), QStringLiteral("级别:0"));
}

TEST_F(WindowTest, TicksDropThePiece)
{
    Start(6, 0);
    window.Tick();
    EXPECT_EQ(game.ItemY, 1);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(WindowTest, PauseIsOffAfterTheGameEndsAndBackWithTheNextStart)
{
    Start(0, 0, 0, 0);
    // Everything but the last column filled from row 2 down: the lying I lands at once,
    // and the next one, coming in on row 1, has nowhere to fall.
    for (int row = 2; row <= 20; ++row)
        for (int column = 1; column <= 9; ++column)
            game.Board(column, row) = 1;
    window.Tick();
    EXPECT_FALSE(Action("GamePause")->isEnabled());
    EXPECT_FALSE(timer.Enabled());
    Click(Qt::Key_F8);
    EXPECT_FALSE(timer.Enabled());

    Start();
    EXPECT_TRUE(Action("GamePause")->isEnabled());
    EXPECT_EQ(Action("GamePause")->text(), kPause);
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(WindowTest, ExitEndsTheEventLoop)
{
    Start();
    QTimer::singleShot(0, Action("qui"), &QAction::trigger);
    EXPECT_EQ(RunEventLoop(), 0);
}

TEST_F(WindowTest, F9EndsTheEventLoop)
{
    QTimer::singleShot(0, &window, [this] { Click(Qt::Key_F9); });
    EXPECT_EQ(RunEventLoop(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheEventLoop)
{
    Start();
    QTimer::singleShot(0, &window, &QWidget::close);
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_FALSE(window.isVisible());
}
