#include "look/TextBuffer.h"

// Out of line: the spoken texts are appended in many places, each then a call with one pointer.
TextBuffer& TextBuffer::Append(const char* text)
{
    return Append(std::string_view(text));
}
