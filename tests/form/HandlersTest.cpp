// The design's handlers as every front end runs them: the keys, the menu's commands and the
// drop tick, from each state a game can be in, as one table.

#include <functional>
#include <string>

#include "form/LabelIndex.h"
#include "look/Colours.h"
#include "form/VirtualKeys.h"
#include "rules/Texts.h"
#include "tests/form/FormFixture.h"

namespace {

enum class State { BeforeFirstGame, Running, FastDrop, Paused, Ended };

const char* NameOf(State state)
{
    switch (state) {
    case State::BeforeFirstGame: return "before the first game";
    case State::Running: return "running";
    case State::FastDrop: return "running with Down held";
    case State::Paused: return "paused";
    case State::Ended: return "ended";
    }
    return "";
}

// What the handler leaves: the drop timer, the Pause command and the piece. A field that does
// not matter for a case is left at its default and not checked.
struct Expected {
    bool timerEnabled;
    int interval;
    bool restarted;  // a full interval started (the platform's timer armed anew)
    std::string pauseCaption;
    bool pauseEnabled;
    int columnMove = 0;  // ItemX afterwards minus before
    int turnMove = 0;    // ItemTurn afterwards minus before, modulo 4
};

struct Case {
    const char* what;
    State from;
    std::function<void(Form&, ScriptedRandom&)> handler;
    Expected expected;
};

// Names the case in a failure, instead of its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

const std::string kPause(kPauseCaption);
const std::string kContinue(kContinueCaption);

class HandlersTest : public FormTest, public testing::WithParamInterface<Case> {
protected:
    void Enter(State state)
    {
        if (state == State::BeforeFirstGame)
            return;
        Start(1, 0);  // the T in columns 4 to 6: free to move and turn
        switch (state) {
        case State::FastDrop: form.Form_KeyDown(VirtualKeys::kDown, 0); break;
        case State::Paused: form.GamePause_Click(); break;
        case State::Ended:
            Fill(3, kWellRows, 1, 1);  // nearly full: the next piece has no room
            random.PushPiece(6, 0);
            Land();
            ASSERT_FALSE(platform.Enabled(Command::GamePause));
            break;
        default: break;
        }
    }
};

void Key(Form& form, std::int16_t code) { form.Form_KeyDown(code, 0); }

const Case kCases[] = {
    // The arrow keys: each of Left, Right and Up restarts the interval, whatever it did.
    {"Left", State::Running, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kLeft); }, {true, 300, true, kPause, true, -1}},
    {"Right", State::Running, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kRight); }, {true, 300, true, kPause, true, +1}},
    {"Up", State::Running, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kUp); }, {true, 300, true, kPause, true, 0, 1}},
    {"Left against the wall", State::Running,
     [](Form& f, ScriptedRandom&) {
         for (int i = 0; i < 3; ++i)
             Key(f, VirtualKeys::kLeft);
         Key(f, VirtualKeys::kLeft);  // the one checked: it cannot move
     },
     {true, 300, true, kPause, true, -3}},
    {"Down", State::Running, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kDown); }, {true, 10, true, kPause, true}},
    {"Down released on the well", State::FastDrop, [](Form& f, ScriptedRandom&) { f.GameArea_KeyUp(VirtualKeys::kDown); },
     {true, 300, true, kPause, true}},
    {"Left released on the well", State::FastDrop, [](Form& f, ScriptedRandom&) { f.GameArea_KeyUp(VirtualKeys::kLeft); },
     {true, 10, false, kPause, true}},
    {"another key", State::Running, [](Form& f, ScriptedRandom&) { Key(f, 'A'); }, {true, 300, false, kPause, true}},
    {"F5 as a key", State::Running, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kF5); }, {true, 300, false, kPause, true}},
    // While paused a move sets the game running; the Pause command still reads 继续.
    {"Left while paused", State::Paused, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kLeft); },
     {true, 300, true, kContinue, true, -1}},
    {"Up while paused", State::Paused, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kUp); },
     {true, 300, true, kContinue, true, 0, 1}},
    {"Down while paused", State::Paused, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kDown); },
     {false, 10, false, kContinue, true}},
    // (The last piece came in over the one before it: the turn finds room two columns over.)
    {"Up after the end", State::Ended, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kUp); },
     {true, 300, true, kPause, false, +2, 1}},
    {"Down after the end", State::Ended, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kDown); },
     {false, 10, false, kPause, false}},
    // Before the first game there is nothing to steer.
    {"Left before the first game", State::BeforeFirstGame, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kLeft); },
     {false, 250, false, kPause, false}},
    {"Down before the first game", State::BeforeFirstGame, [](Form& f, ScriptedRandom&) { Key(f, VirtualKeys::kDown); },
     {false, 250, false, kPause, false}},
    {"Down released before the first game", State::BeforeFirstGame,
     [](Form& f, ScriptedRandom&) { f.GameArea_KeyUp(VirtualKeys::kDown); }, {false, 250, false, kPause, false}},
    // Pause and continue; the interval stays as it was.
    {"Pause", State::Running, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); }, {false, 300, false, kContinue, true}},
    {"Pause in a fast drop", State::FastDrop, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); },
     {false, 10, false, kContinue, true}},
    {"Continue", State::Paused, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); }, {true, 300, true, kPause, true}},
    {"Pause after the end", State::Ended, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); },
     {false, 300, false, kPause, false}},
    {"Pause before the first game", State::BeforeFirstGame, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); },
     {false, 250, false, kPause, false}},
    // About holds the game still under the box and lets it go on as it was.
    {"About while running", State::Running, [](Form& f, ScriptedRandom&) { f.Choose(Command::abo); }, {true, 300, true, kPause, true}},
    {"About while paused", State::Paused, [](Form& f, ScriptedRandom&) { f.Choose(Command::abo); },
     {false, 300, false, kContinue, true}},
    // Start, from any state, is a new game at 300 ms.
    {"Start during a game", State::Running, [](Form& f, ScriptedRandom& r) { r.PushPiece(6, 0); r.PushPiece(0, 0); f.Choose(Command::start); },
     {true, 300, true, kPause, true}},
    {"Start in a fast drop", State::FastDrop, [](Form& f, ScriptedRandom& r) { r.PushPiece(6, 0); r.PushPiece(0, 0); f.Choose(Command::start); },
     {true, 300, true, kPause, true}},
    {"Start while paused", State::Paused, [](Form& f, ScriptedRandom& r) { r.PushPiece(6, 0); r.PushPiece(0, 0); f.Choose(Command::start); },
     {true, 300, true, kPause, true}},
    {"Start after the end", State::Ended, [](Form& f, ScriptedRandom& r) { r.PushPiece(6, 0); r.PushPiece(0, 0); f.Choose(Command::start); },
     {true, 300, true, kPause, true}},
    // A tick moves the piece a row and starts the next interval.
    {"a tick", State::Running, [](Form& f, ScriptedRandom&) { f.TimerFired(); }, {true, 300, true, kPause, true}},
    {"a tick that was due as the game paused", State::Paused, [](Form& f, ScriptedRandom&) { f.TimerFired(); },
     {false, 300, false, kContinue, true}},
};

}  // namespace

TEST_P(HandlersTest, LeaveTheTimerTheCommandAndThePieceAsDesigned)
{
    const Case& c = GetParam();
    SCOPED_TRACE(std::string(c.what) + ", " + NameOf(c.from));
    Enter(c.from);
    const int column = game.ItemX;
    const int turn = game.ItemTurn;
    const int arms = platform.arms;
    bool heldUnderTheBox = true;
    platform.whileAbout = [&] { heldUnderTheBox = !form.Timer().Enabled() && !platform.armed; };

    c.handler(form, random);

    const Expected& e = c.expected;
    EXPECT_EQ(form.Timer().Enabled(), e.timerEnabled);
    EXPECT_EQ(platform.armed, e.timerEnabled && e.interval > 0);
    EXPECT_EQ(form.Timer().Interval(), e.interval);
    EXPECT_EQ(platform.arms > arms, e.restarted);
    if (e.timerEnabled) {
        EXPECT_EQ(platform.armedFor, e.interval);
    }
    if (c.from != State::BeforeFirstGame) {
        EXPECT_EQ(platform.Caption(Command::GamePause), e.pauseCaption);
        EXPECT_EQ(form.Paused(), e.pauseCaption == kContinue);
        EXPECT_EQ(platform.Enabled(Command::GamePause), e.pauseEnabled);
    }
    const bool newGame = std::string(c.what).rfind("Start", 0) == 0;
    if (!newGame && c.from != State::BeforeFirstGame) {
        EXPECT_EQ(game.ItemX - column, e.columnMove);
        EXPECT_EQ((game.ItemTurn - turn + 4) % 4, e.turnMove);
    }
    if (newGame) {
        EXPECT_EQ(game.ItemKind, 6);
        EXPECT_EQ(game.Score, 0);
        EXPECT_EQ(platform.labels[LabelIndex(Label::Labscore)], "得分:0");
    }
    EXPECT_EQ(platform.aboutBoxes, std::string(c.what).rfind("About", 0) == 0 ? 1 : 0);
    EXPECT_TRUE(heldUnderTheBox);
}

INSTANTIATE_TEST_SUITE_P(Table, HandlersTest, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(info.index);
});

TEST_F(FormTest, LoadingSetsTheSettingsCentresTheWindowAndFillsTheShapes)
{
    EXPECT_EQ(platform.centred, 1);
    EXPECT_EQ(ModBlock::BlockColor, 9);
    EXPECT_EQ(ModBlock::Speed, 0);
    EXPECT_EQ(ModBlock::StartLine, 0);
    EXPECT_EQ(ModBlock::ItemShape[0][0][0][6], 5);  // the square's first cell, column 5
    EXPECT_FALSE(form.Timer().Enabled());
    EXPECT_EQ(form.Timer().Interval(), 250);
    for (const MenuCommand& entry : kMenu)
        EXPECT_EQ(form.CanChoose(entry.command), entry.enabledAtStart) << entry.name;
}

TEST_F(FormTest, ExitEndsTheProgramInEveryState)
{
    form.Choose(Command::qui);
    Start();
    form.Choose(Command::qui);
    form.GamePause_Click();
    form.Choose(Command::qui);
    EXPECT_EQ(platform.ended, 3);
}

// A page's end of program: once the event is over, the form renewed in place is the form at
// load, whatever the game was doing, and plays the next game as the first.
TEST_F(FormTest, ARenewedFormIsAsFreshAsAtLoad)
{
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running with Down held");
        Start(1, 0);
        form.KeyPressed(VirtualKeys::kDown, 0);
        if (paused)
            form.Choose(Command::GamePause);
        form.Choose(Command::qui);
        const int centred = platform.centred;
        platform.shown.clear();
        EXPECT_TRUE(form.EventOver());

        EXPECT_FALSE(game.Started());
        EXPECT_EQ(game.Score, 0);
        EXPECT_FALSE(form.Timer().Enabled());
        EXPECT_EQ(form.Timer().Interval(), Intervals::kIntervalAtLoad);
        EXPECT_FALSE(platform.armed);
        EXPECT_FALSE(form.Paused());
        EXPECT_EQ(platform.centred, centred + 1);  // Form_Load again
        for (const MenuCommand& entry : kMenu) {
            EXPECT_EQ(form.CanChoose(entry.command), entry.enabledAtStart) << entry.name;
            EXPECT_EQ(platform.Enabled(entry.command), entry.enabledAtStart) << entry.name;
            EXPECT_EQ(platform.Caption(entry.command), entry.caption) << entry.name;
        }
        // The records are blank, and nothing is shown: the page keeps the last picture.
        EXPECT_TRUE(platform.shown.empty());
        EXPECT_EQ(form.Area(AreaName::GameArea).Record().bits[0], PixelOf(Colours::kAreaBack));
        EXPECT_TRUE(form.Area(AreaName::GameArea).TakeChanged().Empty());
        // Keys do nothing before the next game, which starts as the first did.
        form.KeyPressed(VirtualKeys::kLeft, 0);
        EXPECT_FALSE(form.Timer().Enabled());
        Start(1, 0);
        EXPECT_TRUE(game.Started());
        EXPECT_TRUE(form.Timer().Enabled());
        EXPECT_EQ(form.Timer().Interval(), 300);
        EXPECT_EQ(platform.Caption(Command::GamePause), kPause);
        EXPECT_TRUE(form.CanChoose(Command::GamePause));
    }
}

TEST_F(FormTest, EveryHandlerShowsWhatItDrewOnce)
{
    Start(0, 0);
    ASSERT_FALSE(platform.shown.empty());
    platform.shown.clear();
    form.Form_KeyDown(VirtualKeys::kRight, 0);
    // One repaint of the well covering the piece where it was and where it is; the preview
    // did not change.
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0].first, AreaName::GameArea);
    EXPECT_EQ(platform.shown[0].second, BoxBetween(65, 5, 163, 23));
    platform.shown.clear();
    form.Form_KeyDown(VirtualKeys::kDown, 0);
    EXPECT_TRUE(platform.shown.empty());
}

// A box that does not block (a page's dialog): the game holds still until it is closed,
// whatever reaches the form meanwhile, and then goes on as it was.
TEST_F(FormTest, TheGameHoldsStillUntilAnOpenAboutBoxIsClosed)
{
    struct Row {
        const char* what;
        bool pause;
        std::function<void(Form&)> meanwhile;
    };
    const Row rows[] = {
        {"Left", false, [](Form& f) { f.Form_KeyDown(VirtualKeys::kLeft, 0); }},
        {"Down", false, [](Form& f) { f.Form_KeyDown(VirtualKeys::kDown, 0); }},
        {"Down released", false, [](Form& f) { f.GameArea_KeyUp(VirtualKeys::kDown); }},
        {"a stale tick", false, [](Form& f) { f.TimerFired(); }},
        {"Pause", false, [](Form& f) { f.Choose(Command::GamePause); }},
        {"Start", false, [](Form& f) { f.Choose(Command::start); }},
        {"About again", false, [](Form& f) { f.Choose(Command::abo); }},
        {"Continue", true, [](Form& f) { f.Choose(Command::GamePause); }},
        {"Up while paused", true, [](Form& f) { f.Form_KeyDown(VirtualKeys::kUp, 0); }},
    };
    platform.aboutStaysOpen = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Start(1, 0);
        if (row.pause)
            form.Choose(Command::GamePause);
        const int column = game.ItemX;
        const int top = game.ItemY;
        const int turn = game.ItemTurn;
        const int interval = form.Timer().Interval();
        const bool running = form.Timer().Enabled();
        const int boxes = platform.aboutBoxes;

        form.Choose(Command::abo);
        ASSERT_TRUE(form.AboutShown());
        row.meanwhile(form);
        EXPECT_FALSE(form.Timer().Enabled());
        EXPECT_FALSE(platform.armed);
        EXPECT_EQ(platform.aboutBoxes, boxes + 1);
        EXPECT_EQ(form.Paused(), row.pause);
        EXPECT_EQ(game.ItemX, column);
        EXPECT_EQ(game.ItemY, top);
        EXPECT_EQ(game.ItemTurn, turn);
        EXPECT_EQ(form.Timer().Interval(), interval);

        const int arms = platform.arms;
        form.AboutClosed();
        EXPECT_FALSE(form.AboutShown());
        EXPECT_EQ(form.Timer().Enabled(), running);
        EXPECT_EQ(platform.armed, running);
        EXPECT_EQ(platform.arms, arms + (running ? 1 : 0));  // a full interval from the close
        // Closing twice changes nothing.
        form.AboutClosed();
        EXPECT_EQ(platform.arms, arms + (running ? 1 : 0));
    }
}

// A key press as a front end delivers it: a menu shortcut alone chooses its command, with a
// modifier held it does nothing but is still the game's (no platform may act on it); the arrows
// steer whatever is held, and are the game's even before the first game; other keys are not.
TEST_F(FormTest, AKeyPressChoosesAShortcutOnlyAloneAndSaysWhetherTheKeyWasTheGames)
{
    using namespace VirtualKeys;
    EXPECT_TRUE(form.KeyPressed(kLeft, 0));  // before the first game: nothing to steer
    EXPECT_FALSE(form.Timer().Enabled());
    EXPECT_TRUE(form.KeyPressed(kF8, 0));  // Pause cannot be chosen yet
    EXPECT_EQ(platform.Caption(Command::GamePause), "");

    Start(1, 0);
    form.KeyPressed(kF8, 0);
    ASSERT_TRUE(form.Paused());
    struct Row {
        const char* what;
        std::int16_t key;
        std::int16_t shift;
        bool gameKey;
    };
    const Row untouched[] = {
        {"F5 with Shift", kF5, kShiftMask, true},    {"F5 with Ctrl", kF5, kCtrlMask, true},
        {"F8 with Alt", kF8, kAltMask, true},        {"F9 with the Super key", kF9, kOtherMask, true},
        {"F9 with Ctrl and Alt", kF9, kCtrlMask | kAltMask, true}, {"F1", kF1, 0, false},
        {"A", 'A', 0, false},                        {"Tab", 9, 0, false},
    };
    for (const Row& row : untouched) {
        SCOPED_TRACE(row.what);
        const int column = game.ItemX;
        EXPECT_EQ(form.KeyPressed(row.key, row.shift), row.gameKey);
        EXPECT_TRUE(form.Paused());
        EXPECT_FALSE(form.Timer().Enabled());
        EXPECT_EQ(game.ItemX, column);
        EXPECT_EQ(platform.ended, 0);
    }

    EXPECT_TRUE(form.KeyPressed(kF8, 0));  // Continue
    EXPECT_FALSE(form.Paused());
    EXPECT_TRUE(form.Timer().Enabled());
    const int column = game.ItemX;
    EXPECT_TRUE(form.KeyPressed(kRight, kShiftMask | kCtrlMask));
    EXPECT_EQ(game.ItemX, column + 1);
    Land();
    random.PushPiece(0, 0);
    random.PushPiece(6, 0);
    EXPECT_TRUE(form.KeyPressed(kF5, 0));  // a new game
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.ItemKind, 0);
    EXPECT_TRUE(form.KeyPressed(kF9, 0));
    EXPECT_EQ(platform.ended, 1);
}
