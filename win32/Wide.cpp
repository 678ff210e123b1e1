#include "win32/Wide.h"

#include <windows.h>

Wide::Wide(std::string_view utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text_, kCapacity - 1);
    text_[length] = L'\0';
}

Wide::Wide(const char* utf8) : Wide(std::string_view(utf8)) {}
