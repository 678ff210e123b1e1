#pragma once
// A composed text of fixed capacity (UTF-8, NUL-terminated): what the game says, built without
// allocating. The longest message is far below the capacity.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

class TextBuffer {
public:
    static constexpr std::size_t kCapacity = 255;  // bytes, without the terminator

    TextBuffer() = default;
    explicit TextBuffer(std::string_view text) { Append(text); }

    TextBuffer& Append(std::string_view text)
    {
        assert(text.size() <= kCapacity - size_);
        const std::size_t room = kCapacity - size_;
        const std::size_t count = text.size() < room ? text.size() : room;
        for (std::size_t i = 0; i < count; ++i)
            text_[size_ + i] = text[i];
        size_ += count;
        text_[size_] = '\0';
        return *this;
    }
    // In decimal, a minus sign before a negative number.
    TextBuffer& AppendNumber(std::int64_t number)
    {
        char digits[20];
        std::size_t count = 0;
        // Negative digits: the most negative number has no positive twin.
        std::int64_t rest = number < 0 ? number : -number;
        do {
            digits[count++] = static_cast<char>('0' - rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (number < 0)
            Append("-");
        char forward[20];
        for (std::size_t i = 0; i < count; ++i)
            forward[i] = digits[count - 1 - i];
        return Append(std::string_view(forward, count));
    }

    void Clear()
    {
        size_ = 0;
        text_[0] = '\0';
    }

    bool Empty() const { return size_ == 0; }
    std::string_view View() const { return {text_, size_}; }
    const char* CStr() const { return text_; }

    friend bool operator==(const TextBuffer& a, const TextBuffer& b) { return a.View() == b.View(); }

private:
    char text_[kCapacity + 1] = {};
    std::size_t size_ = 0;
};
