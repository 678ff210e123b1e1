#include "win32/UiaVoice.h"

void UiaVoice::Say(std::string_view message)
{
    last_.Clear();
    last_.Append(message);
}

void UiaVoice::Describe(DrawingArea, std::string_view)
{
}
