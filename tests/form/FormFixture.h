#pragma once
// The real form on the test platform, loaded as a window loads it, with its pieces from the test.

#include <gtest/gtest.h>

#include "form/Form.h"
#include "rules/Game.h"
#include "rules/WellBoard.h"
#include "tests/form/TestPlatform.h"
#include "tests/rules/ScriptedRandom.h"

class FormTest : public testing::Test {
protected:
    FormTest()
    {
        platform.AttachTo(form);
        form.Form_Load();
    }

    // A new game with the given first piece and preview.
    void Start(int kind = 0, int turn = 0, int nextKind = 6, int nextTurn = 0)
    {
        random.PushPiece(kind, turn);
        random.PushPiece(nextKind, nextTurn);
        form.start_Click();
    }
    // Drop ticks until the piece lands.
    void Land()
    {
        for (int tick = 0; tick <= kWellRows; ++tick) {
            const bool landing = game.TestBottom() == 1;
            form.Timer1_Timer();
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
    TestPlatform platform;
    RecordingVoice voice;
    Form form{platform, voice, random};
    Game& game = form.GameState();
};
