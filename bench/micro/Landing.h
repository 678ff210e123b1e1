#pragma once
// A landing that can be played again and again.

#include <cstdint>

#include "bench/micro/BenchWindow.h"

// Puts the well, the piece and the counters back as they were before the landing, with the
// screen showing them, so that every iteration lands the same piece on the same well.
class Landing {
public:
    Landing(BenchWindow& bench, void (*well)(BenchWindow&), int kind, int turn, int column, int row)
        : bench_(bench)
    {
        Game& game = bench.State();
        well(bench);
        bench.Place(kind, turn, column, row);
        board_ = game.Board;
        item_ = {kind, turn, column, row};
        next_ = {game.NextKind, game.NextTurn};
        bench.Window().TheForm().DrawBack();
        bench.Window().TheForm().ShowItem();
    }

    void Restore(bool redrawWell)
    {
        Game& game = bench_.State();
        Block1& window = bench_.Window();
        if (landed_)
            window.TheForm().ClearItem();  // the piece that came in at the top
        landed_ = true;
        game.Board = board_;
        game.Score = 0;
        game.LineCount = 0;
        game.ShowHsFs();
        game.NextKind = next_.kind;
        game.NextTurn = static_cast<std::int16_t>(next_.turn);
        bench_.Place(item_.kind, item_.turn, item_.column, item_.row);
        // A landing that moved rows changed the whole well on screen; one that did not left
        // the landed cells drawn just as the piece was.
        if (redrawWell) {
            window.TheForm().DrawBack();
            window.TheForm().ShowItem();
        }
        window.TheForm().SetTimerEnabled(true);
        BenchWindow::Repaint();
    }

private:
    struct Piece {
        int kind, turn, column, row;
    };
    struct NextPiece {
        int kind, turn;
    };
    BenchWindow& bench_;
    WellBoard board_;
    Piece item_{};
    NextPiece next_{};
    bool landed_ = false;  // a piece has come in at the top since the well was drawn
};
