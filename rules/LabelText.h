#pragma once
// A label's text: a fixed prefix and a number in decimal, such as "得分:120". Built in place,
// without std::string, so the rules pull in no allocating string code.

#include <cstddef>
#include <cstdint>
#include <string_view>

class LabelText {
public:
    LabelText(std::string_view prefix, std::int64_t number);
    std::string_view View() const { return {text_, size_}; }

private:
    // The longest prefix is 7 bytes of UTF-8, the longest number 20 characters with its sign.
    static constexpr std::size_t kCapacity = 32;
    char text_[kCapacity];
    std::size_t size_ = 0;
};
