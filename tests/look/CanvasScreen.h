#pragma once
// A front end with no window: the rules draw on two test canvases the size of the areas'
// surfaces, and, as a front end does, the Screen calls that mark an event reach an Announcer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "look/Announcer.h"
#include "look/Colours.h"
#include "look/Drawing.h"
#include "look/Layout.h"
#include "look/Voice.h"
#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "rules/Screen.h"
#include "tests/look/TestCanvas.h"
#include "tests/rules/ScriptedRandom.h"

class CanvasScreen final : public Screen {
public:
    explicit CanvasScreen(const Game& game) : game_(game) {}

    void DrawFrame() override { Drawing::DrawFrame(well); }
    void DrawBack() override { Drawing::DrawBack(well, game_); }
    void ShowItem() override { Drawing::ShowItem(well, game_); }
    void ClearItem() override { Drawing::ClearItem(well, game_); }
    void ShowNextItem() override
    {
        Drawing::ShowNextItem(preview, game_);
        if (announcer)
            announcer->NextItemShown();
    }
    void SetLabel(Label label, std::string_view) override
    {
        if (announcer)
            announcer->LabelSet(label);
    }
    void SetTimerInterval(int) override {}
    void SetTimerEnabled(bool) override {}
    void SetPauseCaption(std::string_view) override {}
    void SetPauseEnabled(bool enabled) override
    {
        if (announcer)
            announcer->PauseEnabled(enabled);
    }

    TestCanvas well{Layout::SurfaceOf(Layout::kGameArea).width, Layout::SurfaceOf(Layout::kGameArea).height};
    TestCanvas preview{Layout::SurfaceOf(Layout::kNextArea).width, Layout::SurfaceOf(Layout::kNextArea).height};
    Announcer* announcer = nullptr;

private:
    const Game& game_;
};

// What a screen reader was told.
class RecordingVoice final : public Voice {
public:
    void Say(std::string_view message) override { said.emplace_back(message); }
    void Describe(DrawingArea area, std::string_view text) override
    {
        (area == DrawingArea::GameArea ? well : preview) = std::string(text);
        ++descriptions;
    }

    std::vector<std::string> said;
    std::string well;
    std::string preview;
    int descriptions = 0;
};

class LookTest : public testing::Test {
protected:
    LookTest()
    {
        // What the window sets when it loads.
        ModBlock::Speed = 0;
        ModBlock::StartLine = 0;
        ModBlock::BlockColor = Colours::kBlockFace;
        ModBlock::InitItemShape();
    }

    // A new game with the given first piece and preview.
    void Start(int kind = 0, int turn = 0, int nextKind = 6, int nextTurn = 0)
    {
        random.PushPiece(kind, turn);
        random.PushPiece(nextKind, nextTurn);
        game.start_Click();
    }
    // Drop ticks until the piece lands.
    void Land()
    {
        for (int tick = 0; tick <= kWellRows; ++tick) {
            const bool landing = game.TestBottom() == 1;
            game.Timer1_Timer();
            if (landing)
                return;
        }
        ADD_FAILURE() << "the piece did not land";
    }
    // Rows fromRow..toRow full but for columns gapFirst..gapLast.
    void Fill(int fromRow, int toRow, int gapFirst, int gapLast)
    {
        for (int row = fromRow; row <= toRow; ++row)
            for (int column = 1; column <= kWellColumns; ++column)
                game.Board(column, row) = column >= gapFirst && column <= gapLast ? 0 : 1;
    }

    ScriptedRandom random;
    CanvasScreen screen{game};  // keeps a reference to the game made next
    Game game{screen, random};
};
