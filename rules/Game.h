#pragma once
// The game state, which the window's behaviour (the form) owns, and the rules working on it.
// Every rule is a procedure without arguments; the two tests return 1 or 0. The rules reach the
// screen only through Screen, and draw the moment something changes.

#include <cstdint>

#include "rules/WellBoard.h"

class Random;
class Screen;

inline constexpr std::int16_t kBaseInterval = 300;  // ms, drop interval at speed 0
inline constexpr int kMinInterval = 30;             // ms, the speed-9 interval; never shorter
inline constexpr int kPointsPerSpeed = 10000;

class Game {
public:
    Game(Screen& screen, Random& random);

    // State, in this order.
    std::int16_t BaseInterval = 0;
    std::int32_t LineCount = 0;
    std::int32_t Score = 0;
    int ItemX = 0;
    std::int16_t ItemY = 0;
    int ItemKind = 0;
    int ItemTurn = 0;
    int NextKind = 0;
    std::int16_t NextTurn = 0;
    int ItemCell[2][4]{};           // [0][i] column, [1][i] row of cell i, without offsets
    std::int16_t NextCell[2][4]{};  // laid out like ItemCell
    WellBoard Board;

    // True from the first start_Click on: before it there are no walls and no piece.
    bool Started() const { return started_; }
    // Where its random numbers come from.
    Random& RandomSource() const { return random_; }

    // New game
    void InitData();
    void SetStartLine();
    void GetItemData();
    void GetNextItemData();
    int DropInterval() const;
    void start_Click();

    // Drop tick
    std::int16_t TestBottom() const;
    void SetFlag();
    void Timer1_Timer();

    // Steering
    void MoveLeft();
    void MoveRight();
    void Rotate();
    std::int16_t TestRotate() const;

    // Full rows
    void ClearLine();
    void ShowHsFs();

private:
    int Draw(int n);  // Int(R * n) from a fresh random number
    void MoveSideways(int step);
    // The next piece enters at the top, a new next piece is drawn, and both are shown.
    void BringInNextItem();

    Screen& screen_;
    Random& random_;
    bool started_ = false;
};
