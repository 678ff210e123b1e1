// Strokes on the areas as the keys they stand for, from a running game with the T free to move
// and turn: what the piece did, the interval while the finger is down and after it is lifted,
// and how often the drop timer started a full interval.

#include <initializer_list>
#include <utility>
#include <vector>

#include "form/Gesture.h"
#include "tests/form/FormFixture.h"

namespace {

struct Stroke {
    const char* what;
    AreaName area;
    std::vector<Gesture::Point> points;  // where it starts, then where it moves; lifted at the last
    bool cancelled;                      // taken by the browser rather than lifted
    int columnMove;
    int turnMove;
    int intervalHeld;    // before it is lifted
    int intervalLifted;  // after
    int restarts;  // a new interval while the timer runs starts a full one too
    double liftAfter = 0;  // ms after the last point, where it is lifted
};

void PrintTo(const Stroke& stroke, std::ostream* out)
{
    *out << stroke.what;
}

constexpr AreaName kWell = AreaName::GameArea;
constexpr AreaName kPreview = AreaName::NextArea;
constexpr double kUnitPixels = 1;  // a cell is 20 px

// Points mostly 100 ms apart: slow, nothing like a flick (kFlickSpeed, 0.5 px/ms).
const Stroke kStrokes[] = {
    {"a tap", kWell, {{100, 100, 0}}, false, 0, 1, 300, 300, 1},
    {"a tap that wavers by less than the slop", kWell, {{100, 100, 0}, {109, 105, 100}, {100, 109, 200}, {91, 91, 300}},
     false, 0, 1, 300, 300, 1},
    {"a tap on the preview (the key preview)", kPreview, {{40, 40, 0}}, false, 0, 1, 300, 300, 1},
    {"past the slop but short of a cell sideways: no tap, no column", kWell, {{100, 100, 0}, {112, 100, 100}},
     false, 0, 0, 300, 300, 0},
    {"right by three cells, a column as each is travelled", kWell,
     {{100, 100, 0}, {120, 100, 100}, {165, 103, 200}, {160, 110, 300}}, false, 3, 0, 300, 300, 3},
    {"right by two, then back by one", kWell, {{0, 0, 0}, {45, 0, 100}, {39, 0, 200}}, false, 1, 0, 300, 300, 3},
    {"left by two at once, drifting down less than a cell after", kWell, {{100, 0, 0}, {59, 10, 100}, {58, 29, 200}},
     false, -2, 0, 300, 300, 2},
    {"sideways, then down by a cell: Down held from there until lifted", kWell,
     {{0, 0, 0}, {25, 0, 100}, {25, 20, 200}, {70, 40, 300}}, false, 1, 0, 10, 300, 3},
    {"down, released as it is lifted", kWell, {{0, 0, 0}, {0, 25, 100}}, false, 0, 0, 10, 300, 2},
    {"down past the slop only: down", kWell, {{0, 0, 0}, {0, 10, 100}}, false, 0, 0, 10, 300, 2},
    {"down, then sideways: still down", kWell, {{0, 0, 0}, {0, 30, 100}, {70, 30, 200}}, false, 0, 0, 10, 300, 2},
    {"a flick down, lifted moving fast: the fast drop kept", kWell, {{0, 0, 0}, {0, 20, 20}, {0, 60, 40}}, false, 0, 0,
     10, 10, 1, 10},
    {"fast down, then held still before the lift: released", kWell, {{0, 0, 0}, {0, 20, 20}, {0, 60, 40}}, false, 0, 0,
     10, 300, 2, 100},
    {"a slow stroke down: released", kWell, {{0, 0, 0}, {0, 20, 100}, {0, 40, 200}}, false, 0, 0, 10, 300, 2},
    {"down on the preview: not released (the well hears key releases)", kPreview, {{0, 0, 0}, {3, 30, 100}}, false,
     0, 0, 10, 10, 1},
    {"down, taken by the browser: released", kWell, {{0, 0, 0}, {0, 30, 100}}, true, 0, 0, 10, 300, 2},
    {"a tap taken by the browser: nothing", kWell, {{0, 0, 0}}, true, 0, 0, 300, 300, 0},
    {"upwards: nothing", kWell, {{0, 100, 0}, {0, 60, 100}}, false, 0, 0, 300, 300, 0},
};

class GestureTest : public FormTest, public testing::WithParamInterface<Stroke> {};

TEST_P(GestureTest, IsTheKeysItStandsFor)
{
    const Stroke& stroke = GetParam();
    Start(1, 0);
    const int column = game.ItemX;
    const int turn = game.ItemTurn;
    const int arms = platform.arms;
    Gesture gesture;
    gesture.Begin(stroke.area, kUnitPixels, stroke.points[0]);
    for (std::size_t i = 1; i < stroke.points.size(); ++i)
        gesture.Move(form, stroke.points[i]);
    EXPECT_EQ(form.Timer().Interval(), stroke.intervalHeld) << "before it is lifted";
    if (stroke.cancelled)
        gesture.Cancel(form);
    else
        gesture.Lift(form, {stroke.points.back().x, stroke.points.back().y, stroke.points.back().time + stroke.liftAfter});
    EXPECT_EQ(game.ItemX - column, stroke.columnMove);
    EXPECT_EQ((game.ItemTurn - turn + 4) % 4, stroke.turnMove);
    EXPECT_EQ(form.Timer().Interval(), stroke.intervalLifted) << "after it is lifted";
    EXPECT_EQ(platform.arms - arms, stroke.restarts) << "full intervals started";
    EXPECT_TRUE(form.Timer().Enabled());
}

INSTANTIATE_TEST_SUITE_P(Strokes, GestureTest, testing::ValuesIn(kStrokes));

// Each column comes as the finger gets there, not when it is lifted; in a small window a column
// still takes kMinPitch.
TEST_F(GestureTest, MovesAsItTravels)
{
    for (const double unitPixels : {1.0, 0.5}) {
        Start(1, 0);
        const int column = game.ItemX;
        const double pitch = unitPixels == 1 ? 20 : 16;
        Gesture gesture;
        gesture.Begin(kWell, unitPixels, {50, 50, 0});
        double time = 0;
        for (const auto& [pitches, moved] : {std::pair{0.95, 0}, {1.0, 1}, {1.95, 1}, {2.0, 2}, {1.0, 1}, {-0.05, 0}, {-1.0, -1}}) {
            gesture.Move(form, {50 + pitches * pitch, 52, time += 100});
            EXPECT_EQ(game.ItemX - column, moved) << pitches << " pitches of " << pitch << " px";
        }
        gesture.Lift(form, {50 - pitch, 52, time});
        EXPECT_EQ(game.ItemX - column, -1) << "lifted";
    }
}

// Two fingers, two strokes: one holds the drop while the other turns the piece.
TEST_F(GestureTest, EachFingerIsAStrokeOfItsOwn)
{
    Start(1, 0);
    const int turn = game.ItemTurn;
    Gesture holding;
    Gesture tapping;
    holding.Begin(kWell, kUnitPixels, {100, 100, 0});
    holding.Move(form, {100, 140, 100});
    tapping.Begin(kWell, kUnitPixels, {50, 300, 150});
    tapping.Lift(form, {50, 300, 200});
    EXPECT_EQ((game.ItemTurn - turn + 4) % 4, 1);
    EXPECT_EQ(form.Timer().Interval(), 10) << "the drop still held";
    holding.Lift(form, {100, 140, 400});
    EXPECT_EQ(form.Timer().Interval(), 300);
}

// The page's fingers by their pointers' ids: each its own stroke, the rest of a stroke going to
// the finger that began it, and a fifth finger, or a stroke no finger holds, ignored.
TEST_F(GestureTest, FingersKeepEachPointersStroke)
{
    using Phase = Fingers::Phase;
    Start(1, 0);
    const int turn = game.ItemTurn;
    Fingers fingers;
    const auto stroke = [&](int pointer, Phase phase, Gesture::Point at) {
        fingers.Stroke(form, kWell, pointer, phase, at, kUnitPixels);
    };
    for (int pointer = 7; pointer < 7 + Fingers::kFingers; ++pointer)
        stroke(pointer, Phase::Begin, {100, 100, 0});
    stroke(7, Phase::Move, {100, 140, 100});
    EXPECT_EQ(form.Timer().Interval(), 10) << "the first finger holds the drop";
    stroke(3, Phase::Begin, {50, 300, 150});
    stroke(3, Phase::Lift, {50, 300, 200});
    EXPECT_EQ(game.ItemTurn, turn) << "a fifth finger is ignored";
    stroke(8, Phase::Lift, {100, 100, 200});
    EXPECT_EQ((game.ItemTurn - turn + 4) % 4, 1) << "the second finger's tap";
    stroke(8, Phase::Lift, {100, 100, 250});
    stroke(8, Phase::Move, {160, 100, 300});
    EXPECT_EQ((game.ItemTurn - turn + 4) % 4, 1) << "a stroke no finger holds does nothing";
    const int column = game.ItemX;
    stroke(3, Phase::Begin, {50, 300, 350});
    stroke(3, Phase::Move, {90, 300, 450});
    EXPECT_EQ(game.ItemX - column, 2) << "a lifted finger's place taken by the next stroke";
    EXPECT_EQ(form.Timer().Interval(), 10) << "the drop still held";
    stroke(7, Phase::Cancel, {100, 140, 500});
    EXPECT_EQ(form.Timer().Interval(), 300);
}

}  // namespace
