#pragma once
// The real window, watched through its Screen calls: a tick begins by disabling the timer and,
// unless the game ends, finishes by enabling it. A finished game is followed by a new one, and
// in a fast drop Down is pressed again whenever a landing or a new game sets the slow interval.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "bench/timer/TickRecorder.h"
#include "qt/Block1.h"
#include "qt/DrawArea.h"

class ObservedWindow : public Block1 {
public:
    ObservedWindow(Random& random, TickRecorder& recorder, bool fastDrop)
        : Block1(random)
        , recorder_(recorder)
        , fastDrop_(fastDrop)
    {
    }

    void Start()
    {
        recorder_.RestartedFromOutside();
        findChild<QAction*>(QStringLiteral("start"))->trigger();
    }

    void SetTimerEnabled(bool enabled) override
    {
        if (!enabled)
            recorder_.TickStarted(Timer().Interval());
        Block1::SetTimerEnabled(enabled);
        if (enabled)
            recorder_.TickEnded(Timer().Interval());
    }

    void SetTimerInterval(int milliseconds) override
    {
        Block1::SetTimerInterval(milliseconds);
        // The rules only ever set the slow interval; the player is still holding Down.
        if (fastDrop_)
            QTimer::singleShot(0, this, [this] { PressDown(); });
    }

    void SetPauseEnabled(bool enabled) override
    {
        Block1::SetPauseEnabled(enabled);
        if (!enabled)  // the game is over
            QTimer::singleShot(0, this, [this] { Start(); });
    }

private:
    void PressDown()
    {
        recorder_.RestartedFromOutside();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(findChild<DrawArea*>(QStringLiteral("GameArea")), &press);
    }

    TickRecorder& recorder_;
    bool fastDrop_;
};
