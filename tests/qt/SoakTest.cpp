// Random keys, commands and ticks through the real window. After every event the kept images
// must equal a fresh drawing of the state: the screen never shows a well that differs from it.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "rules/Game.h"
#include "rules/Random.h"
#include "tests/qt/SameImage.h"
#include "qt/Block1.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"
#include "qt/AreaWidget.h"

namespace {

constexpr long kDefaultEvents = 20000;

std::uint64_t seed = 12345;

std::uint64_t NextSeed()
{
    return seed++;
}

long EventCount()
{
    const char* count = std::getenv("MORVEK_SOAK_EVENTS");
    return count ? std::atol(count) : kDefaultEvents;
}

void SendKey(QWindow* window, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    qt_handleKeyEvent(window, type, key, Qt::NoModifier, QString(), autoRepeat);
}

TEST(Soak, TheScreenAlwaysShowsTheState)
{
    ClockRandom pieces(NextSeed);
    Block1 window(pieces);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* gameArea = window.findChild<AreaWidget*>(QStringLiteral("GameArea"));
    auto* nextArea = window.findChild<AreaWidget*>(QStringLiteral("NextArea"));
    ASSERT_TRUE(gameArea && nextArea);
    const Game& game = window.GameState();
    QWindow* handle = window.windowHandle();
    const auto* pause = window.findChild<QAction*>(QStringLiteral("GamePause"));
    ASSERT_TRUE(pause);

    AreaRecord freshWellRecord(Colours::kAreaBack);
    AreaRecord freshNextRecord(Colours::kAreaBack);
    AreaWidget freshWell(freshWellRecord, Layout::kGameArea, nullptr);
    AreaWidget freshNext(freshNextRecord, Layout::kNextArea, nullptr);
    const QImage blankWell = freshWell.Image();
    const QImage blankNext = freshNext.Image();

    constexpr Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    std::mt19937 player(2026);
    const long events = EventCount();
    long ticks = 0, starts = 0, rows = 0;
    // Most presses steer towards a column chosen for each piece, so rows fill and get removed.
    int target = 0;
    int lastY = 0;
    for (long n = 0; n < events; ++n) {
        if (game.ItemY < lastY || n == 0)
            target = static_cast<int>(player() % 9) - 5;
        lastY = game.ItemY;
        const unsigned roll = player() % 100;
        const char* what = "";
        if (roll < 55) {
            what = "tick";
            if (window.Timer().Enabled())
                ++ticks;
            const int before = game.LineCount;
            window.Tick();
            rows += game.LineCount > before ? game.LineCount - before : 0;
        } else if (roll < 75) {
            what = "arrow press";
            Qt::Key key = kArrows[player() % 4];
            if (player() % 4 != 0 && game.ItemX != target)
                key = game.ItemX < target ? Qt::Key_Right : Qt::Key_Left;
            SendKey(handle, QEvent::KeyPress, key, player() % 3 == 0);
        } else if (roll < 88) {
            what = "arrow release";
            SendKey(handle, QEvent::KeyRelease, kArrows[player() % 4], player() % 3 == 0);
        } else if (roll < 93) {
            what = "Tab";
            QTest::keyClick(handle, Qt::Key_Tab);
        } else if ((roll < 94 && player() % 16 == 0) || (!pause->isEnabled() && roll < 99)) {
            what = "F5";
            QTest::keyClick(handle, Qt::Key_F5);
            ++starts;
            // Most wells start with the bottom rows full but for one gap, so that landings
            // remove rows often; the screen learns of it the way the rules tell it.
            if (player() % 4 != 0) {
                const int gap = static_cast<int>(player() % kWellColumns) + 1;
                for (int row = kWellRows - 3; row <= kWellRows; ++row)
                    for (int column = 1; column <= kWellColumns; ++column)
                        window.GameState().Board(column, row) = column == gap ? 0 : 1;
                window.TheForm().DrawBack();
                window.TheForm().ShowItem();
                window.TheForm().ShowChanges();
            }
        } else {
            what = "F8";
            QTest::keyClick(handle, Qt::Key_F8);
        }

        if (game.Started()) {
            Drawing::DrawFrame(freshWellRecord);
            Drawing::DrawBack(freshWellRecord, game);
            Drawing::ShowItem(freshWellRecord, game);
            Drawing::ShowNextItem(freshNextRecord, game);
        }
        const QImage& wellExpected = game.Started() ? freshWell.Image() : blankWell;
        const QImage& nextExpected = game.Started() ? freshNext.Image() : blankNext;
        if (gameArea->Image() != wellExpected)
            FAIL() << "well after event " << n << " (" << what << "): " << SameImage(gameArea->Image(), wellExpected).message();
        if (nextArea->Image() != nextExpected)
            FAIL() << "preview after event " << n << " (" << what << "): " << SameImage(nextArea->Image(), nextExpected).message();
    }
    // The run reached the states worth checking.
    EXPECT_GT(ticks, events / 10);
    EXPECT_GT(starts, 1);
    std::printf("%ld events: %ld ticks, %ld starts, %ld rows removed\n", events, ticks, starts, rows);
    if (events >= kDefaultEvents) {
        EXPECT_GT(rows, 0);
    }
}

}  // namespace
