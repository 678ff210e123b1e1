// Turns any input into a seed and a sequence of player actions on the rules, with a recording
// screen in place of the window, and checks the state after every action.

#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "rules/Random.h"
#include "rules/Texts.h"
#include "tests/rules/RecordingScreen.h"
#include "tests/rules/Well.h"

namespace {

constexpr int kFastDrop = 10;
constexpr std::int32_t kPoints[] = {0, 100, 400, 900, 1600};

enum Action : std::uint8_t { Start, Tick, Left, Right, Up, DownPressed, DownReleased, Pause, Continue, kActions };

// Records what the checks read, and skips the drawing log, which only slows the search.
struct QuietScreen : RecordingScreen {
    void DrawFrame() override {}
    void DrawBack() override {}
    void ShowItem() override {}
    void ClearItem() override {}
    void ShowNextItem() override {}
};

// What the window's handlers do with the game, for one player action.
struct Session {
    ClockRandom random{NextSeed};
    QuietScreen screen;
    Game game{screen, random};
    bool fastDrop = false;
    std::int32_t expectedScore = 0;

    void Act(Action action)
    {
        const bool started = game.Started();
        switch (action) {
        case Start:
            game.start_Click();
            fastDrop = false;
            expectedScore = 0;
            return;
        case Tick:
            if (screen.timerEnabled)
                game.Timer1_Timer();
            return;
        case Left:
        case Right:
        case Up:
            if (!started)
                return;
            screen.SetTimerEnabled(false);
            action == Left ? game.MoveLeft() : action == Right ? game.MoveRight() : game.Rotate();
            screen.SetTimerEnabled(true);
            return;
        case DownPressed:
            if (started) {
                screen.SetTimerInterval(kFastDrop);
                fastDrop = true;
            }
            return;
        case DownReleased:
            if (started) {
                screen.SetTimerInterval(game.DropInterval());
                fastDrop = false;
            }
            return;
        case Pause:
            if (screen.pauseEnabled && screen.pauseCaption == kPauseCaption) {
                screen.SetPauseCaption(kContinueCaption);
                screen.SetTimerEnabled(false);
            }
            return;
        case Continue:
            if (screen.pauseEnabled && screen.pauseCaption == kContinueCaption) {
                screen.SetPauseCaption(kPauseCaption);
                screen.SetTimerEnabled(true);
            }
            return;
        case kActions:
            return;
        }
    }
};

std::string Decimal(std::int64_t value)
{
    return std::to_string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ModBlock::InitItemShape();
    ModBlock::BlockColor = 9;
    ModBlock::Speed = 0;
    ModBlock::StartLine = 0;
    Session s;
    TakeSeed(data, size);
    for (std::size_t n = 0; n < size; ++n) {
        const auto action = static_cast<Action>(data[n] % kActions);
        const auto linesBefore = s.game.LineCount;
        const int intervalWrites = s.screen.intervalWrites;
        s.Act(action);
        if (!s.game.Started())
            continue;
        const auto& game = s.game;
        const auto& screen = s.screen;
        if (action != Start) {
            Check(game.LineCount >= linesBefore, "the row count never falls");
            const auto removed = game.LineCount - linesBefore;
            s.expectedScore += removed < 5 ? kPoints[removed] : 0;
            if (action == Tick && screen.intervalWrites != intervalWrites)
                s.fastDrop = false;  // a landing sets the interval anew
        }
        Check(WallsIntact(game), "walls intact");
        for (int i = 0; i < ModBlock::kCells; ++i)
            Check(WellBoard::InWell(game.ItemX + game.ItemCell[0][i], game.ItemY + game.ItemCell[1][i]),
                  "the piece lies inside the well");
        Check(ModBlock::Speed == game.Score / kPointsPerSpeed, "Speed is Int(Score / 10000)");
        Check(game.Score == s.expectedScore, "Score is the points of the rows removed");
        Check(s.fastDrop ? screen.interval == kFastDrop : screen.interval == game.DropInterval(),
              "the interval follows the speed, or is the fast drop");
        Check(screen.interval == kFastDrop || (screen.interval >= kMinInterval && screen.interval <= kBaseInterval),
              "the interval stays between 30 and 300 ms");
        Check(screen.labels.at(Label::Labscore) == std::string(kScorePrefix) + Decimal(game.Score), "score label");
        Check(screen.labels.at(Label::Labline) == std::string(kLinePrefix) + Decimal(game.LineCount), "row label");
        Check(screen.labels.at(Label::LabSpeed) == std::string(kSpeedPrefix) + Decimal(ModBlock::Speed), "speed label");
        Check(screen.labels.at(Label::LabStartLine) == std::string(kStartLinePrefix) + Decimal(ModBlock::StartLine),
              "level label");
    }
    return 0;
}
