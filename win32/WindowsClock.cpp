#include "win32/WindowsClock.h"

#include <windows.h>

std::uint64_t WindowsClock()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32 | now.dwLowDateTime)
           + static_cast<std::uint64_t>(counter.QuadPart);
}
