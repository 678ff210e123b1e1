// The page allocates nothing: the window is made in place and the pictures' memory is the
// module's own (DeviceMemory). The virtual destructors still name a delete, never called.

#include <cstddef>

void operator delete(void*) noexcept {}
void operator delete(void*, std::size_t) noexcept {}
