// A key press until the well's image shows the moved piece. Left and Right take turns, so the
// piece stays in the middle of the well.

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "bench/micro/BenchWindow.h"
#include "bench/micro/Pieces.h"
#include "bench/micro/Timing.h"

namespace {

class SwayingPiece {
public:
    explicit SwayingPiece(BenchWindow& bench)
    {
        bench.EmptyWell();
        bench.Window().TheForm().DrawBack();
        bench.Place(Pieces::kI, Pieces::kLying, 0, 0);
        bench.Window().TheForm().ShowItem();
    }
    Qt::Key Next()
    {
        left_ = !left_;
        return left_ ? Qt::Key_Left : Qt::Key_Right;
    }

private:
    bool left_ = false;
};

// Straight to the focused well, as QApplication hands it a key event.
void KeyPressToImage(benchmark::State& state)
{
    BenchWindow bench;
    SwayingPiece piece(bench);
    AreaWidget& well = bench.GameArea();
    Qt::Key key = Qt::Key_Left;
    TimeEach(
        state,
        [&] {
            key = piece.Next();
            BenchWindow::Repaint();
        },
        [&] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&well, &press);
        });
}

// In through the window system's door: the shortcut map is asked first, then the focus gets it.
void KeyPressFromWindowSystem(benchmark::State& state)
{
    BenchWindow bench;
    SwayingPiece piece(bench);
    QWindow* window = bench.Window().windowHandle();
    Qt::Key key = Qt::Key_Left;
    TimeEach(
        state,
        [&] {
            QTest::keyRelease(window, key);
            key = piece.Next();
            BenchWindow::Repaint();
        },
        [&] { QTest::keyPress(window, key); });
}

// The same, until the window's surface shows it too.
void KeyPressToScreen(benchmark::State& state)
{
    BenchWindow bench;
    SwayingPiece piece(bench);
    QWindow* window = bench.Window().windowHandle();
    Qt::Key key = Qt::Key_Left;
    TimeEach(
        state,
        [&] {
            QTest::keyRelease(window, key);
            key = piece.Next();
            BenchWindow::Repaint();
        },
        [&] {
            QTest::keyPress(window, key);
            BenchWindow::Repaint();
        });
}

}  // namespace

BENCHMARK(KeyPressToImage)->UseManualTime();
BENCHMARK(KeyPressFromWindowSystem)->UseManualTime();
BENCHMARK(KeyPressToScreen)->UseManualTime();
