#pragma once
// Both areas as a fresh drawing of the game's state would leave them: the framed well with its
// blocks and piece, and the preview, or only the background before the first game. The drawing
// is listed box by box at every event, and the pictures are painted anew only where the list
// changed, which is all that can differ; it also says where the pixels changed.

#include <cstdint>
#include <vector>

#include "look/Geometry.h"
#include "look/Pixels.h"
#include "look/Rgb.h"
#include "look/Voice.h"

class Game;

class FreshDrawing {
public:
    FreshDrawing();

    // Both areas as before the first game.
    void Reset();
    // Brings both pictures up to the state.
    void Follow(const Game& game);
    // Whether the area's picture is exactly this one, within part of it.
    bool Matches(AreaName area, ConstPixels picture, const Rect& part) const;
    // Where the last Follow changed the area's pixels, in its units; empty if nowhere.
    Rect Changed(AreaName area) const { return areas_[Index(area)].changed; }
    // Where it painted them anew: the only part of the picture that may have changed.
    Rect Repainted(AreaName area) const { return areas_[Index(area)].repainted; }

    struct Box {
        Rect box;  // as drawn, not cut to the surface
        bool outline;
        std::uint32_t pixel;
        bool operator==(const Box&) const = default;
    };

private:
    struct Area {
        Size size;
        std::vector<std::uint32_t> picture;
        std::vector<Box> boxes;  // the drawing the picture shows
        std::vector<Box> next;   // the drawing of the new state
        std::vector<std::uint32_t> scratch;  // the part painted anew
        Rect changed;
        Rect repainted;

        Pixels View() { return {picture.data(), size.width, size.height, size.width}; }
    };
    static int Index(AreaName area) { return area == AreaName::GameArea ? 0 : 1; }
    // Paints the area's new drawing where it differs from the one shown.
    static void Repaint(Area& area);

    Area areas_[2];
};
