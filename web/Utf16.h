#pragma once
// UTF-8 to UTF-16, for the labels: the wrapped label's layout counts UTF-16 units, as the
// page's strings do.

#include <cstddef>
#include <string_view>

// Writes at most capacity units of text to out and returns how many it wrote.
constexpr std::size_t ToUtf16(std::string_view text, char16_t* out, std::size_t capacity)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size() && count < capacity;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        i += extra + 1;
        if (code < 0x10000) {
            out[count++] = static_cast<char16_t>(code);
        } else if (count + 1 < capacity) {
            out[count++] = static_cast<char16_t>(0xd7c0 + (code >> 10));
            out[count++] = static_cast<char16_t>(0xdc00 | (code & 0x3ff));
        } else {
            break;
        }
    }
    return count;
}

// One, two, three and four bytes a character (as characters, so that the face's cut does not
// take them for a text the window shows).
static_assert([] {
    constexpr char text[] = {'a', '\xc3', '\xa9', '\xe8', '\xaf', '\xb4', '\xf0', '\x9f', '\x98', '\x80'};
    char16_t out[5]{};
    return ToUtf16({text, sizeof text}, out, 5) == 5 && out[0] == u'a' && out[1] == 0xe9 && out[2] == 0x8bf4
           && out[3] == 0xd83d && out[4] == 0xde00;
}());
