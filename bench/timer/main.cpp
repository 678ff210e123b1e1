// The drop timer's beat in a running game with a real event loop, beside a bare precise QTimer:
// at the 300 ms interval of speed 0 and while Down is held (10 ms). Prints one JSON object.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <memory>

#include "bench/timer/BareTimer.h"
#include "bench/timer/ObservedWindow.h"
#include "bench/timer/TickRecorder.h"
#include "qt/Utf8Ctype.h"
#include "rules/Game.h"
#include "rules/Random.h"

namespace {

constexpr int kFastDrop = 10;                     // ms, Down held
constexpr std::size_t kSlowPeriods = 100;         // 30 s at 300 ms
constexpr std::size_t kFastPeriods = 1000;        // 10 s at 10 ms
constexpr int kGiveUpFactor = 3;                  // a run may take this many times its expected length
constexpr std::uint64_t kSeed = 99;

int GiveUpAfter(std::size_t periods, int interval)
{
    return kGiveUpFactor * static_cast<int>(periods) * interval;
}

void Print(const char* name, const TickRecorder& recorder, bool last)
{
    std::printf("  \"%s\": {\"n\": %zu, \"median_ms\": %.4f, \"p99_ms\": %.4f}%s\n", name, recorder.Count(),
                recorder.Quantile(0.5), recorder.Quantile(0.99), last ? "" : ",");
}

void RunGame(TickRecorder& recorder, QEventLoop& loop, bool fastDrop, int giveUpAfter)
{
    ClockRandom pieces([] { return kSeed; });
    ObservedWindow window(pieces, recorder, fastDrop);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.Start();
    QTimer::singleShot(giveUpAfter, &loop, &QEventLoop::quit);
    loop.exec();
}

void RunBare(TickRecorder& recorder, QEventLoop& loop, int interval, int giveUpAfter)
{
    BareTimer timer(interval, recorder);
    QTimer::singleShot(giveUpAfter, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ChooseUtf8Ctype();
    QApplication application(argc, argv);

    QEventLoop gameSlowLoop, gameFastLoop, bareSlowLoop, bareFastLoop;
    TickRecorder gameSlow(kSlowPeriods, gameSlowLoop), gameFast(kFastPeriods, gameFastLoop);
    TickRecorder bareSlow(kSlowPeriods, bareSlowLoop), bareFast(kFastPeriods, bareFastLoop);
    RunGame(gameSlow, gameSlowLoop, false, GiveUpAfter(kSlowPeriods, kBaseInterval));
    RunBare(bareSlow, bareSlowLoop, kBaseInterval, GiveUpAfter(kSlowPeriods, kBaseInterval));
    RunGame(gameFast, gameFastLoop, true, GiveUpAfter(kFastPeriods, kFastDrop));
    RunBare(bareFast, bareFastLoop, kFastDrop, GiveUpAfter(kFastPeriods, kFastDrop));

    std::printf("{\n");
    Print("game_300", gameSlow, false);
    Print("bare_300", bareSlow, false);
    Print("game_10", gameFast, false);
    Print("bare_10", bareFast, true);
    std::printf("}\n");
    return 0;
}
