// A whole new game, over a game that had scored: the menu command as the player chooses it.

#include <QAction>

#include "bench/micro/BenchWindow.h"
#include "bench/micro/Timing.h"
#include "bench/micro/Wells.h"

namespace {

constexpr std::int32_t kOldScore = 12300;
constexpr std::int32_t kOldLines = 45;

void StartClick(benchmark::State& state)
{
    BenchWindow bench;
    Game& game = bench.State();
    QAction* start = bench.Window().findChild<QAction*>(QStringLiteral("start"));
    TimeEach(
        state,
        [&] {
            Wells::Checkerboard(bench, 0);
            bench.Window().TheForm().DrawBack();
            game.Score = kOldScore;
            game.LineCount = kOldLines;
            game.ShowHsFs();
            BenchWindow::Repaint();
        },
        [&] { start->trigger(); });
}

}  // namespace

BENCHMARK(StartClick)->UseManualTime();
