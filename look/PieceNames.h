#pragma once
// What a screen reader calls each kind of piece (UTF-8), by kind as the shape table numbers
// them. The square is 田字 rather than 方块: "下一个方块" is already the preview's own name.

#include <array>
#include <string_view>

#include "rules/ModBlock.h"

inline constexpr std::array<std::string_view, ModBlock::kKinds> kPieceNames = {
    "长条", "T形", "L形", "J形", "Z形", "S形", "田字",
};
