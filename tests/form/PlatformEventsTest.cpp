// What a front end hands the form beside the design's handlers, and what the form answers: a
// key release on either area or on none, where Tab moves the focus, which keys the page keeps
// from the browser under the About box, the window's closing, and the end of the program in a
// page, which goes on after it. Each as a table: which area, which key or event, from which
// state, and what happens.

#include <functional>
#include <optional>
#include <string>

#include "form/GameKeys.h"
#include "form/VirtualKeys.h"
#include "tests/form/FormFixture.h"

namespace {

using namespace VirtualKeys;

constexpr AreaName kWell = AreaName::GameArea;
constexpr AreaName kPreview = AreaName::NextArea;

enum class From { BeforeFirstGame, FastDrop, UnderAbout };

struct Release {
    const char* what;
    From from;
    std::optional<AreaName> focused;
    std::int16_t key;
    int interval;  // afterwards
    bool restarted;
};

// One form for all, in this order: the first row finds it as loaded.
const Release kReleases[] = {
    {"Down on the well before the first game does nothing", From::BeforeFirstGame, kWell, kDown, 250, false},
    {"Down on the well ends the fast drop", From::FastDrop, kWell, kDown, 300, true},
    {"Down on the preview does not", From::FastDrop, kPreview, kDown, 10, false},
    {"Down on no area does not (a page's menu)", From::FastDrop, std::nullopt, kDown, 10, false},
    {"Left on the well does nothing", From::FastDrop, kWell, kLeft, 10, false},
    {"F5 on the well does nothing", From::FastDrop, kWell, kF5, 10, false},
    {"Down on the well under an open About box does nothing", From::UnderAbout, kWell, kDown, 10, false},
};

TEST_F(FormTest, OnlyTheWellHearsAKeyRelease)
{
    platform.aboutStaysOpen = true;
    for (const Release& row : kReleases) {
        SCOPED_TRACE(row.what);
        if (row.from != From::BeforeFirstGame) {
            Start(1, 0);
            form.KeyPressed(kDown, 0);
        }
        if (row.from == From::UnderAbout)
            form.Choose(Command::abo);
        const int arms = platform.arms;

        form.KeyReleased(row.focused, row.key);

        EXPECT_EQ(form.Timer().Interval(), row.interval);
        EXPECT_EQ(platform.arms > arms, row.restarted);
        form.AboutClosed();
    }
}

TEST(TabTest, MovesTheFocusFromOneAreaToTheOtherAndFromElsewhereToTheWell)
{
    const struct {
        const char* what;
        std::optional<AreaName> focused;
        AreaName target;
    } rows[] = {
        {"from the well", kWell, kPreview},
        {"from the preview", kPreview, kWell},
        {"from no area", std::nullopt, kWell},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Form::TabTarget(row.focused), row.target) << row.what;
}

TEST(KeptUnderAboutTest, AreTheFunctionKeysOnly)
{
    const struct {
        const char* what;
        std::int16_t key;
        bool kept;
    } rows[] = {
        {"F1", kF1, true},        {"F5, Start's", kF5, true}, {"F8, Pause's", kF8, true},
        {"F9, Exit's", kF9, true}, {"F12", kF12, true},       {"F13", kF12 + 1, false},
        {"the key before F1", kF1 - 1, false},                {"Left", kLeft, false},
        {"Down", kDown, false},   {"Enter", 13, false},       {"Escape", 27, false},
        {"Space", 32, false},     {"Tab", 9, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsKeptUnderAbout(row.key), row.kept) << row.what;
}

TEST_F(FormTest, ClosingTheWindowEndsTheProgramInEveryState)
{
    platform.aboutStaysOpen = true;
    const struct {
        const char* what;
        std::function<void()> enter;  // from the state the row before left
    } rows[] = {
        {"before the first game", [] {}},
        {"running", [this] { Start(); }},
        {"paused", [this] { form.Choose(Command::GamePause); }},
        {"under an open About box", [this] { form.Choose(Command::abo); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.enter();
        const int ended = platform.ended;
        form.Form_Unload();
        EXPECT_EQ(platform.ended, ended + 1);
    }
}

// The page hands the form the end of every event: 退出 renews the form once the event is over,
// and the program stands ended until a new game starts.
struct EventRow {
    const char* what;
    bool endedBefore;  // the program stood ended when the event came
    std::function<void(Form&, ScriptedRandom&)> event;
    bool changed;  // EventOver's answer: the page shows the end anew, or hides it
    bool ended;    // afterwards
    bool renewed;
};

void NewGameBy(Form& form, ScriptedRandom& random, bool byKey)
{
    random.PushPiece(1, 0);
    random.PushPiece(6, 0);
    if (byKey)
        form.KeyPressed(kF5, 0);
    else
        form.Choose(Command::start);
}

const EventRow kEvents[] = {
    {"Exit during a game", false, [](Form& f, ScriptedRandom&) { f.Choose(Command::qui); }, true, true, true},
    {"F9 during a game", false, [](Form& f, ScriptedRandom&) { f.KeyPressed(kF9, 0); }, true, true, true},
    {"a key during a game", false, [](Form& f, ScriptedRandom&) { f.KeyPressed(kLeft, 0); }, false, false, false},
    {"a tick during a game", false, [](Form& f, ScriptedRandom&) { f.TimerFired(); }, false, false, false},
    {"Pause during a game", false, [](Form& f, ScriptedRandom&) { f.Choose(Command::GamePause); }, false, false, false},
    {"Start during a game", false, [](Form& f, ScriptedRandom& r) { NewGameBy(f, r, false); }, false, false, false},
    {"Start after the end", true, [](Form& f, ScriptedRandom& r) { NewGameBy(f, r, false); }, true, false, false},
    {"F5 after the end", true, [](Form& f, ScriptedRandom& r) { NewGameBy(f, r, true); }, true, false, false},
    {"a key after the end", true, [](Form& f, ScriptedRandom&) { f.KeyPressed(kLeft, 0); }, false, true, false},
    {"About after the end", true, [](Form& f, ScriptedRandom&) { f.Choose(Command::abo); }, false, true, false},
    {"Exit after the end", true, [](Form& f, ScriptedRandom&) { f.Choose(Command::qui); }, true, true, true},
};

TEST_F(FormTest, APageSeesTheEndOfTheProgramOnceTheEventIsOver)
{
    for (const EventRow& row : kEvents) {
        SCOPED_TRACE(row.what);
        random.PushPiece(1, 0);
        random.PushPiece(6, 0);
        form.Choose(Command::start);
        form.EventOver();
        if (row.endedBefore) {
            form.Choose(Command::qui);
            ASSERT_TRUE(form.EventOver());
        }
        ASSERT_EQ(form.ProgramEnded(), row.endedBefore);
        const int centred = platform.centred;

        row.event(form, random);
        // Nothing is renewed while the event's handler runs.
        EXPECT_EQ(platform.centred, centred);
        EXPECT_EQ(form.EventOver(), row.changed);

        EXPECT_EQ(form.ProgramEnded(), row.ended);
        EXPECT_EQ(platform.centred, centred + (row.renewed ? 1 : 0)) << "Form_Load run again";
        if (row.renewed) {
            EXPECT_FALSE(game.Started());
            EXPECT_FALSE(form.Timer().Enabled());
        }
        EXPECT_FALSE(form.EventOver()) << "an event with nothing new";
    }
}

}  // namespace
