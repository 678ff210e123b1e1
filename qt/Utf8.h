#pragma once
// The rules' texts are UTF-8 views.

#include <QString>
#include <string_view>

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
