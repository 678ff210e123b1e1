// The few functions of the C and C++ run times that the compiler calls on its own, for the
// program built without them. Each is the plain version; none is on a hot path. This file is
// left out of the whole-program link (plain code), as the calls to them appear only once the
// code is generated.

#include <cstddef>

extern "C" {

// Of kernel32, declared here rather than through <windows.h>: that brings the compiler's
// intrinsics headers, whose _mm_malloc needs the hosted malloc this freestanding file lacks
// (mingw-w64 of Debian 13 stops there).
[[noreturn]] __declspec(dllimport) void __stdcall ExitProcess(unsigned int exitCode);

// The string instructions copy and fill whole boxes of pixels and stay clear of the compiler
// turning a loop back into a call to the function itself.
void* memset(void* target, int value, std::size_t count)
{
    void* at = target;
    asm volatile("rep stosb" : "+D"(at), "+c"(count) : "a"(value) : "memory");
    return target;
}

void* memcpy(void* target, const void* source, std::size_t count)
{
    void* to = target;
    asm volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(count) : : "memory");
    return target;
}

void* memmove(void* target, const void* source, std::size_t count)
{
    auto* to = static_cast<unsigned char*>(target);
    const auto* from = static_cast<const unsigned char*>(source);
    if (to <= from || to >= from + count)
        return memcpy(target, source, count);
    // Overlapping with the source first: from the end down.
    while (count != 0) {
        --count;
        to[count] = from[count];
    }
    return target;
}

int memcmp(const void* left, const void* right, std::size_t count)
{
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    for (std::size_t i = 0; i < count; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

std::size_t strlen(const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

double floor(double value)
{
    // From 2^52 on every double is whole; NaN fails the test and comes back as it was.
    if (!(__builtin_fabs(value) < 0x1p52))
        return value;
    const double whole = static_cast<double>(static_cast<long long>(value));
    return whole > value ? whole - 1 : whole;
}

// A pure virtual function called during construction or destruction: a bug, and the end.
void __cxa_pure_virtual()
{
    ExitProcess(3);
}

}  // extern "C"

// The deleting destructors of classes with virtual destructors refer to these; nothing is
// ever allocated with new.
void operator delete(void*) noexcept {}
void operator delete(void*, std::size_t) noexcept {}
