#pragma once
// A shown main window with a game under way, for timing the game's real drawing areas. Its
// pieces come from a clock-seeded generator with a fixed clock, so every run sees the same ones.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <cstdint>

#include "rules/Game.h"
#include "rules/Random.h"
#include "qt/Block1.h"
#include "qt/AreaWidget.h"

class BenchWindow {
public:
    BenchWindow()
    {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        Repaint();
        game.start_Click();
        Repaint();
    }

    Block1& Window() { return window; }
    Game& State() { return game; }
    AreaWidget& GameArea() { return *window.findChild<AreaWidget*>(QStringLiteral("GameArea")); }

    // Puts the piece where the game would have it, without drawing.
    void Place(int kind, int turn, int column, int row)
    {
        game.ItemKind = kind;
        game.ItemTurn = turn;
        game.ItemX = column;
        game.ItemY = static_cast<std::int16_t>(row);
        game.GetItemData();
    }

    // Empties the well proper; the walls stay.
    void EmptyWell()
    {
        for (int row = 1; row <= kWellRows; ++row)
            for (int column = 1; column <= kWellColumns; ++column)
                game.Board(column, row) = 0;
    }

    // Delivers the repaints the drawing asked for, as the event loop would between two events.
    // Only posted events: no timer can fire in here and change the game.
    static void Repaint() { QCoreApplication::sendPostedEvents(); }

private:
    static constexpr std::uint64_t kFixedSeed = 20240611;

    ClockRandom random{[] { return kFixedSeed; }};
    Block1 window{random};
    Game& game = window.GameState();
};
