#pragma once
// On a screen of 256 colours (8 bits) Qt's raster engine has nothing to paint on: the window
// stays black and every paint prints a line. From 15 bits the window shows as at 24.

#include <string>

inline constexpr int FewestColourBits = 15;

inline std::string TooFewColoursLine(int bits)
{
    const std::string depth = std::to_string(bits);
    const std::string fewest = std::to_string(FewestColourBits);
    return "morvek: 屏幕只有 " + depth + " 位色，本游戏至少需要 " + fewest + " 位色。 The screen has " + depth
        + "-bit colour: the game needs at least " + fewest + "-bit colour.";
}
