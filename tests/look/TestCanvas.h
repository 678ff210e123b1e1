#pragma once
// A canvas on a small image of its own that also lists the boxes drawn on it, and shows a part
// of its picture as rows of characters, one per pixel:
//   .  the areas' background    #  black    8, 7  palette entries 8 and 7
//   o  a block's face           w  white    ?  any other colour

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "look/Canvas.h"
#include "look/Colours.h"
#include "look/PixelCanvas.h"

class TestCanvas final : public Canvas {
public:
    struct Box {
        bool filled;
        Rect box;
        Rgb colour;
        friend bool operator==(const Box&, const Box&) = default;
    };

    TestCanvas(int width, int height, Rgb background = Colours::kAreaBack)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), PixelOf(background))
    {
    }

    void FilledBox(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        boxes.push_back({true, BoxBetween(x1, y1, x2, y2), colour});
        PixelCanvas(View()).FilledBox(x1, y1, x2, y2, colour);
    }
    void BoxOutline(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        boxes.push_back({false, BoxBetween(x1, y1, x2, y2), colour});
        PixelCanvas(View()).BoxOutline(x1, y1, x2, y2, colour);
    }

    Pixels View() { return {pixels_.data(), width_, height_, width_}; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    std::string Picture(const Rect& part) const
    {
        std::string rows;
        for (int y = part.top; y < part.Bottom(); ++y) {
            for (int x = part.left; x < part.Right(); ++x)
                rows += Character(At(x, y));
            rows += '\n';
        }
        return rows;
    }
    std::string Picture() const { return Picture({0, 0, width_, height_}); }

    std::vector<Box> boxes;

private:
    static char Character(std::uint32_t pixel)
    {
        const auto& palette = Colours::kTextModePalette;
        const std::pair<Rgb, char> legend[] = {
            {Colours::kAreaBack, '.'}, {palette[0], '#'}, {palette[8], '8'}, {palette[7], '7'},
            {palette[Colours::kBlockFace], 'o'}, {palette[15], 'w'},
        };
        for (const auto& [colour, character] : legend)
            if (PixelOf(colour) == pixel)
                return character;
        return '?';
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};
