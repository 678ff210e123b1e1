// The drop tick as Timer1 delivers it: a fall of one row, and two landings.

#include "bench/micro/BenchWindow.h"
#include "bench/micro/Landing.h"
#include "bench/micro/Pieces.h"
#include "bench/micro/Timing.h"
#include "bench/micro/Wells.h"

namespace {

void TickMovesThePiece(benchmark::State& state)
{
    BenchWindow bench;
    Game& game = bench.State();
    bench.EmptyWell();
    bench.Window().TheForm().DrawBack();
    TimeEach(
        state,
        [&] {
            // Back to the top before it lands, so every tick is a fall.
            if (game.TestBottom() == 1) {
                bench.Window().TheForm().ClearItem();
                game.ItemY = 0;
                bench.Window().TheForm().ShowItem();
            }
            BenchWindow::Repaint();
        },
        [&] { bench.Window().Tick(); });
}

void LandingWithoutFullRow(benchmark::State& state)
{
    BenchWindow bench;
    Landing landing(bench, Wells::Ledge, Pieces::kO, 0, 0, Pieces::kOOnLedge);
    TimeEach(
        state, [&] { landing.Restore(false); }, [&] { bench.Window().Tick(); });
    if (bench.State().LineCount != 0)
        state.SkipWithError("the landing removed a row");
}

void LandingRemovingFourRows(benchmark::State& state)
{
    BenchWindow bench;
    Landing landing(bench, Wells::FourRowsWaiting, Pieces::kI, Pieces::kStanding, Pieces::kToRightWall,
                    Pieces::kIOnFloor);
    TimeEach(
        state, [&] { landing.Restore(true); }, [&] { bench.Window().Tick(); });
    if (bench.State().LineCount != 4)
        state.SkipWithError("the landing did not remove four rows");
}

// The same landing with the repaint that follows it: the areas' images copied to the window.
void LandingRemovingFourRowsOnScreen(benchmark::State& state)
{
    BenchWindow bench;
    Landing landing(bench, Wells::FourRowsWaiting, Pieces::kI, Pieces::kStanding, Pieces::kToRightWall,
                    Pieces::kIOnFloor);
    TimeEach(
        state, [&] { landing.Restore(true); },
        [&] {
            bench.Window().Tick();
            BenchWindow::Repaint();
        });
}

}  // namespace

BENCHMARK(TickMovesThePiece)->UseManualTime();
BENCHMARK(LandingWithoutFullRow)->UseManualTime();
BENCHMARK(LandingRemovingFourRows)->UseManualTime();
BENCHMARK(LandingRemovingFourRowsOnScreen)->UseManualTime();
