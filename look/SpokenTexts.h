#pragma once
// What a screen reader hears that the window does not show in words (UTF-8): what the two
// drawing areas are called, the pieces' names, and the pieces of the messages, between which the
// numbers and the piece names go. A label needs no name of its own: it is known by its text.

#include <array>
#include <string_view>

#include "rules/ModBlock.h"

namespace AccessibleNames {

inline constexpr char kGameArea[] = "游戏区";
inline constexpr char kNextArea[] = "下一个方块";

}  // namespace AccessibleNames

// By kind as the shape table numbers them. The square is 田字 rather than 方块: "下一个方块" is
// already the preview's own name.
inline constexpr std::array<const char*, ModBlock::kKinds> kPieceNames = {
    "长条", "T形", "L形", "J形", "Z形", "S形", "田字",
};

namespace SpokenTexts {

inline constexpr char kGameStarted[] = "新游戏开始";
inline constexpr char kGameOver[] = "游戏结束";
inline constexpr char kPaused[] = "暂停";
inline constexpr char kContinued[] = "继续";

inline constexpr char kNext[] = "下一个 ";
inline constexpr char kCurrent[] = "当前 ";
// "消除2行", "得分400", "行数2", "速度1"
inline constexpr char kRemovedBefore[] = "消除";
inline constexpr char kRemovedAfter[] = "行";
inline constexpr char kScore[] = "得分";
inline constexpr char kRows[] = "行数";
inline constexpr char kSpeed[] = "速度";
// "第4至6列", "第5列"
inline constexpr char kColumnBefore[] = "第";
inline constexpr char kColumnTo[] = "至";
inline constexpr char kColumnAfter[] = "列";
// "堆高3行"
inline constexpr char kStackBefore[] = "堆高";
inline constexpr char kStackAfter[] = "行";

// Between the parts of one sentence, and between sentences.
inline constexpr char kComma[] = "，";
inline constexpr char kStop[] = "。";

}  // namespace SpokenTexts
