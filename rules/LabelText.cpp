#include "rules/LabelText.h"

#include <cassert>

LabelText::LabelText(std::string_view prefix, std::int64_t number)
{
    constexpr std::size_t kDigitsMax = 20;
    assert(prefix.size() + kDigitsMax <= kCapacity);
    for (const char c : prefix)
        text_[size_++] = c;
    // Digits from the lowest up, taken on the magnitude as unsigned so the smallest value works.
    std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    char digits[kDigitsMax];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        text_[size_++] = '-';
    while (count > 0)
        text_[size_++] = digits[--count];
}
