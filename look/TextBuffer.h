#pragma once
// A composed text of fixed capacity (UTF-8, NUL-terminated): what the game says, built without
// allocating. The longest message is far below the capacity.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/LabelText.h"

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
    // A NUL-terminated text.
    TextBuffer& Append(const char* text);
    // In decimal, a minus sign before a negative number, as the labels write it.
    TextBuffer& AppendNumber(std::int64_t number) { return Append(LabelText({}, number).View()); }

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
