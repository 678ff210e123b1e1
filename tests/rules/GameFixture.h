#pragma once

#include <gtest/gtest.h>

#include "rules/Game.h"
#include "rules/ModBlock.h"
#include "tests/rules/RecordingScreen.h"
#include "tests/rules/ScriptedRandom.h"
#include "tests/rules/Well.h"

class GameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ModBlock::InitItemShape();
        ModBlock::BlockColor = 9;
        ModBlock::Speed = 0;
        ModBlock::StartLine = 0;
    }

    // A new game whose first piece and preview are the given ones.
    void Start(int kind, int turn, int nextKind = 6, int nextTurn = 0)
    {
        random.PushPiece(kind, turn);
        random.PushPiece(nextKind, nextTurn);
        game.start_Click();
        screen.Forget();
    }

    // Puts the current piece at the given kind, turn and offsets.
    void Place(int kind, int turn, int x, int y)
    {
        game.ItemKind = kind;
        game.ItemTurn = turn;
        game.ItemX = x;
        game.ItemY = static_cast<std::int16_t>(y);
        game.GetItemData();
    }

    RecordingScreen screen;
    ScriptedRandom random;
    Game game{screen, random};
};
