#pragma once
// The window's own texts (UTF-8, NUL-terminated). The label prefixes and the pause captions are
// the rules'.

#include "look/JoinedText.h"

namespace WindowTexts {

inline constexpr char kAppTitle[] = "Morvek";
inline constexpr char kCaption[] = "Morvek(精简版) - 程序大小:14KB";

inline constexpr char kNextLabel[] = "下一个:";
// The fifteen spaces push the instructions onto a line of their own.
inline constexpr char kInstructions[] =
    "说明：               请使用小键盘的“箭头”方向盘控制方块的移动，祝您玩得开心！";
inline constexpr char kCredits[] = "Morvek 开发组 制作";

// Menu captions; "&" marks the mnemonic letter. The shortcuts are F5, F8 and F9.
inline constexpr char kGameMenu[] = "游戏(&G)";
inline constexpr char kStart[] = "开始";
inline constexpr char kExit[] = "退出";
inline constexpr char kAbout[] = "关於(&A)";

inline constexpr char kAboutCredits[] = "Morvek(精简版)  制作：Morvek 开发组  设计：Morvek 开发组";
inline constexpr char kAboutLite[] = "精简版去掉了声音及说明文件，程序大小只有14K，无需安装直接运行";
inline constexpr char kAboutContact[] = "主页：http://www.morvek.example  即时通讯：00000000";
inline constexpr char kAboutService[] = "如需提供特殊服务请与作者联系";
inline constexpr char kParagraphBreak[] = "\r\n\r\n";
// The About box's text: three paragraphs, the contact line and the service note on the last.
inline constexpr auto kAboutText = JoinedText(kAboutCredits, kParagraphBreak, kAboutLite, kParagraphBreak,
                                              kAboutContact, " ", kAboutService);
// The box's one button; a window system's own caption for it may be English.
inline constexpr char kAboutOk[] = "确定";

}  // namespace WindowTexts
