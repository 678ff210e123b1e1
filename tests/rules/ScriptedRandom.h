#pragma once
// A Random that hands out chosen values, so a test picks the pieces that come in.

#include <deque>

#include "rules/ModBlock.h"
#include "rules/Random.h"

class ScriptedRandom : public Random {
public:
    void SeedFromClock() override {}
    double Next() override
    {
        if (values_.empty())
            return 0.0;
        const double value = values_.front();
        values_.pop_front();
        return value;
    }
    void Push(double value) { values_.push_back(value); }
    // The two draws that choose one piece: kind, then turn.
    void PushPiece(int kind, int turn)
    {
        Push((kind + 0.5) / ModBlock::kKinds);
        Push((turn + 0.5) / ModBlock::kTurns);
    }

private:
    std::deque<double> values_;
};
