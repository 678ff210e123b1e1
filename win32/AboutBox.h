#pragma once
// The About box: a modal information box titled "Morvek" with the three paragraphs and one
// button that reads 确定 on every Windows language (MessageBoxW's own says "OK" on an English
// Windows, so the box's button is renamed as the box opens).

#include <windows.h>

namespace AboutBox {

void Show(HWND owner);

}  // namespace AboutBox
