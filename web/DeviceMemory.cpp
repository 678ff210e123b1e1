#include "web/DeviceMemory.h"

// The linker's: the first byte no data and no stack uses. Nothing else takes memory here.
extern "C" unsigned char __heap_base;

namespace {

constexpr std::size_t kPageBytes = 65536;  // WebAssembly's unit of memory

}  // namespace

std::uint32_t* DeviceMemory(std::size_t pixels)
{
    const auto start = (reinterpret_cast<std::uintptr_t>(&__heap_base) + 15) & ~std::uintptr_t{15};
    const std::size_t end = start + pixels * sizeof(std::uint32_t);
    const std::size_t have = __builtin_wasm_memory_size(0) * kPageBytes;
    if (end > have && __builtin_wasm_memory_grow(0, (end - have + kPageBytes - 1) / kPageBytes) == SIZE_MAX)
        return nullptr;
    return reinterpret_cast<std::uint32_t*>(start);
}
