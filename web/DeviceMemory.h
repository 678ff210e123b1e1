#pragma once
// Where the areas' device pictures live: one block past the module's own memory, grown as a
// new device pixel ratio needs. Each call hands out the same block anew; what it held before
// is dropped, as the pictures are drawn again from the records.

#include <cstddef>
#include <cstdint>

// At least pixels 32-bit pixels; null if the memory cannot grow that far.
std::uint32_t* DeviceMemory(std::size_t pixels);
