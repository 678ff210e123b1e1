#pragma once
// The program's own texts that the rules write (UTF-8).

#include <string_view>

inline constexpr std::string_view kScorePrefix = "得分:";
inline constexpr std::string_view kLinePrefix = "行数:";
inline constexpr std::string_view kSpeedPrefix = "速度:";
inline constexpr std::string_view kStartLinePrefix = "级别:";

inline constexpr std::string_view kPauseCaption = "暂停";
inline constexpr std::string_view kContinueCaption = "继续";
