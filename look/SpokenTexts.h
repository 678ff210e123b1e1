#pragma once
// What a screen reader says about the game and never sees drawn (UTF-8). The numbers and the
// piece names go between these pieces.

#include <string_view>

namespace SpokenTexts {

inline constexpr std::string_view kGameStarted = "新游戏开始";
inline constexpr std::string_view kGameOver = "游戏结束";
inline constexpr std::string_view kPaused = "暂停";
inline constexpr std::string_view kContinued = "继续";

inline constexpr std::string_view kNext = "下一个 ";
inline constexpr std::string_view kCurrent = "当前 ";
// "消除2行", "得分400", "行数2", "速度1"
inline constexpr std::string_view kRemovedBefore = "消除";
inline constexpr std::string_view kRemovedAfter = "行";
inline constexpr std::string_view kScore = "得分";
inline constexpr std::string_view kRows = "行数";
inline constexpr std::string_view kSpeed = "速度";
// "第4至6列", "第5列"
inline constexpr std::string_view kColumnBefore = "第";
inline constexpr std::string_view kColumnTo = "至";
inline constexpr std::string_view kColumnAfter = "列";
// "堆高3行"
inline constexpr std::string_view kStackBefore = "堆高";
inline constexpr std::string_view kStackAfter = "行";

// Between the parts of one sentence, and between sentences.
inline constexpr std::string_view kComma = "，";
inline constexpr std::string_view kStop = "。";

}  // namespace SpokenTexts
