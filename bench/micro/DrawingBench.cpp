// The drawing operations on their own, on the well area of a shown window.

#include "bench/micro/BenchWindow.h"
#include "bench/micro/Pieces.h"
#include "bench/micro/Timing.h"
#include "bench/micro/Wells.h"

namespace {

// Every cell of the well changes between two calls: the checkerboard and its inverse take turns.
void DrawBack(benchmark::State& state)
{
    BenchWindow bench;
    int phase = 0;
    TimeEach(
        state,
        [&] {
            phase = 1 - phase;
            Wells::Checkerboard(bench, phase);
            BenchWindow::Repaint();
        },
        [&] { bench.Window().TheForm().DrawBack(); });
}

// The piece erased and drawn one column further, as a sideways move draws it.
void ShowItemWithClearItem(benchmark::State& state)
{
    BenchWindow bench;
    Game& game = bench.State();
    Block1& window = bench.Window();
    bench.EmptyWell();
    window.TheForm().DrawBack();
    bench.Place(Pieces::kI, Pieces::kLying, 0, 0);
    window.TheForm().ShowItem();
    int step = 1;
    TimeEach(
        state,
        [&] {
            step = -step;
            BenchWindow::Repaint();
        },
        [&] {
            window.TheForm().ClearItem();
            game.ItemX += step;
            window.TheForm().ShowItem();
        });
}

}  // namespace

BENCHMARK(DrawBack)->UseManualTime();
BENCHMARK(ShowItemWithClearItem)->UseManualTime();
