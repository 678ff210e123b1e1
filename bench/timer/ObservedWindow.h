#pragma once
// The real window, watched through its platform calls: a tick begins by disarming the timer
// and, unless the game ends, finishes by arming it. A finished game is followed by a new one, and
// in a fast drop Down is pressed again whenever a landing or a new game sets the slow interval.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "bench/timer/TickRecorder.h"
#include "qt/Block1.h"
#include "qt/AreaWidget.h"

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

    // A tick begins by disabling the timer (a landing disarms it once more, for its interval).
    void DisarmTimer() override
    {
        if (!ticking_)
            recorder_.TickStarted(Timer().Interval());
        ticking_ = true;
        Block1::DisarmTimer();
    }

    void ArmTimer(int milliseconds) override
    {
        Block1::ArmTimer(milliseconds);
        recorder_.TickEnded(milliseconds);
        ticking_ = false;
        // The rules only ever set the slow interval; the player is still holding Down.
        if (fastDrop_ && milliseconds != Intervals::kFastDropInterval)
            QTimer::singleShot(0, this, [this] { PressDown(); });
    }

    void SetCommandEnabled(Command command, bool enabled) override
    {
        Block1::SetCommandEnabled(command, enabled);
        if (command == Command::GamePause && !enabled)  // the game is over
            QTimer::singleShot(0, this, [this] { Start(); });
    }

private:
    void PressDown()
    {
        recorder_.RestartedFromOutside();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(findChild<AreaWidget*>(QStringLiteral("GameArea")), &press);
    }

    TickRecorder& recorder_;
    bool fastDrop_;
    bool ticking_ = false;
};
