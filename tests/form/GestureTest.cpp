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
    std::vector<std::pair<int, int>> points;  // where it starts, then where it moves
    bool cancelled;                           // taken by the browser rather than lifted
    int columnMove;
    int turnMove;
    int intervalHeld;    // before it is lifted
    int intervalLifted;  // after
    int restarts;  // a new interval while the timer runs starts a full one too
};

void PrintTo(const Stroke& stroke, std::ostream* out)
{
    *out << stroke.what;
}

constexpr AreaName kWell = AreaName::GameArea;
constexpr AreaName kPreview = AreaName::NextArea;

const Stroke kStrokes[] = {
    {"a tap", kWell, {{100, 100}}, false, 0, 1, 300, 300, 1},
    {"a tap that wavers by less than a cell", kWell, {{100, 100}, {119, 105}, {100, 119}, {81, 81}}, false, 0, 1, 300, 300, 1},
    {"a tap on the preview (the key preview)", kPreview, {{40, 40}}, false, 0, 1, 300, 300, 1},
    {"right by three cells, a column as each is travelled", kWell, {{100, 100}, {120, 100}, {165, 103}, {160, 110}},
     false, 3, 0, 300, 300, 3},
    {"right by two, then back by one", kWell, {{0, 0}, {45, 0}, {39, 0}}, false, 1, 0, 300, 300, 3},
    {"left by two at once", kWell, {{100, 0}, {59, 0}}, false, -2, 0, 300, 300, 2},
    {"sideways, then down: still sideways", kWell, {{0, 0}, {25, 0}, {25, 90}}, false, 1, 0, 300, 300, 1},
    {"down, released as it is lifted", kWell, {{0, 0}, {0, 25}}, false, 0, 0, 10, 300, 2},
    {"down, then sideways: still down", kWell, {{0, 0}, {0, 30}, {70, 30}}, false, 0, 0, 10, 300, 2},
    {"down on the preview: not released (the well hears key releases)", kPreview, {{0, 0}, {3, 30}}, false, 0, 0, 10, 10, 1},
    {"down, taken by the browser: released", kWell, {{0, 0}, {0, 30}}, true, 0, 0, 10, 300, 2},
    {"a tap taken by the browser: nothing", kWell, {{0, 0}}, true, 0, 0, 300, 300, 0},
    {"upwards: nothing", kWell, {{0, 100}, {0, 60}}, false, 0, 0, 300, 300, 0},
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
    gesture.Begin(stroke.area, stroke.points[0].first, stroke.points[0].second);
    for (std::size_t i = 1; i < stroke.points.size(); ++i)
        gesture.Move(form, stroke.points[i].first, stroke.points[i].second);
    EXPECT_EQ(form.Timer().Interval(), stroke.intervalHeld) << "before it is lifted";
    if (stroke.cancelled)
        gesture.Cancel(form);
    else
        gesture.Lift(form);
    EXPECT_EQ(game.ItemX - column, stroke.columnMove);
    EXPECT_EQ((game.ItemTurn - turn + 4) % 4, stroke.turnMove);
    EXPECT_EQ(form.Timer().Interval(), stroke.intervalLifted) << "after it is lifted";
    EXPECT_EQ(platform.arms - arms, stroke.restarts) << "full intervals started";
    EXPECT_TRUE(form.Timer().Enabled());
}

INSTANTIATE_TEST_SUITE_P(Strokes, GestureTest, testing::ValuesIn(kStrokes));

// Each column comes as the finger gets there, not when it is lifted.
TEST_F(GestureTest, MovesAsItTravels)
{
    Start(1, 0);
    const int column = game.ItemX;
    Gesture gesture;
    gesture.Begin(kWell, 50, 50);
    for (const auto& [x, moved] : {std::pair{69, 0}, {70, 1}, {89, 1}, {90, 2}, {70, 1}, {49, 0}, {30, -1}}) {
        gesture.Move(form, x, 52);
        EXPECT_EQ(game.ItemX - column, moved) << "at x " << x;
    }
    gesture.Lift(form);
    EXPECT_EQ(game.ItemX - column, -1) << "lifted";
}

}  // namespace
