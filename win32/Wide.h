#pragma once
// A UTF-8 text as the NUL-terminated UTF-16 that the W functions take, in a fixed buffer.

#include <string_view>

class Wide {
public:
    explicit Wide(std::string_view utf8);
    // NUL-terminated, as most of the program's texts are.
    explicit Wide(const char* utf8);
    const wchar_t* Text() const { return text_; }
    operator const wchar_t*() const { return text_; }

private:
    // The About text, the longest, is under 150 characters.
    static constexpr int kCapacity = 256;
    wchar_t text_[kCapacity];
};
