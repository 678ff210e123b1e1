// A turn that needs every sideways trial: the standing I against the right wall lies down two
// columns further left.

#include "bench/micro/BenchWindow.h"
#include "bench/micro/Pieces.h"
#include "bench/micro/Timing.h"

namespace {

constexpr int kAfterAllNudges = Pieces::kToRightWall - 2;

void RotateWithNudges(benchmark::State& state)
{
    BenchWindow bench;
    Game& game = bench.State();
    Block1& window = bench.Window();
    bench.EmptyWell();
    window.TheForm().DrawBack();
    bench.Place(Pieces::kI, Pieces::kStanding, Pieces::kToRightWall, 0);
    window.TheForm().ShowItem();
    TimeEach(
        state,
        [&] {
            window.TheForm().ClearItem();
            bench.Place(Pieces::kI, Pieces::kStanding, Pieces::kToRightWall, 0);
            window.TheForm().ShowItem();
            BenchWindow::Repaint();
        },
        [&] { game.Rotate(); });
    if (game.ItemX != kAfterAllNudges || game.ItemTurn != Pieces::kStanding + 1)
        state.SkipWithError("the turn did not take the last nudge");
}

}  // namespace

BENCHMARK(RotateWithNudges)->UseManualTime();
