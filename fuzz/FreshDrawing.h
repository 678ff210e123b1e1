#pragma once
// Both areas as a fresh drawing of the game's state would leave them: the framed well with its
// blocks and piece, and the preview, or only the background before the first game. Drawn anew
// only when the state differs from the one last drawn; it also says where the last new drawing
// differed from the one before.

#include <array>
#include <cstdint>
#include <vector>

#include "look/Geometry.h"
#include "look/Pixels.h"
#include "look/Voice.h"
#include "rules/WellBoard.h"

class Game;

class FreshDrawing {
public:
    FreshDrawing();

    // Both areas as before the first game.
    void Reset();
    // Brings both pictures up to the state; whether they changed.
    bool Follow(const Game& game);
    // Whether the area's picture is exactly this one.
    bool Matches(AreaName area, ConstPixels picture) const;
    // Where the last Follow that changed the pictures changed the area's, in its units.
    Rect Changed(AreaName area) const { return changed_[Index(area)]; }

private:
    // What a drawing reads of the state.
    struct Drawn {
        bool started = false;
        int itemX = 0, itemY = 0;
        int itemCell[2][4]{};
        std::int16_t nextCell[2][4]{};
        std::int16_t colour = 0;
        std::array<std::int16_t, kWellColumns * kWellRows> cells{};
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    static Drawn Of(const Game& game);
    static int Index(AreaName area) { return area == AreaName::GameArea ? 0 : 1; }
    Pixels View(int index, int generation);
    void Draw(const Game& game);

    Size size_[2];
    std::vector<std::uint32_t> pictures_[2][2];  // by area, the current and the one before
    int current_ = 0;
    Drawn drawn_;
    Rect changed_[2];
};
