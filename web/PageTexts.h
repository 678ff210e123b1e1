#pragma once
// The page's own texts (UTF-8), which no other window shows.

namespace PageTexts {

// Over the client area once 退出 has ended the game: the page cannot close its tab.
inline constexpr char kEnded[] = "游戏已退出。按 F5 或选“开始”再玩一局。";

}  // namespace PageTexts
