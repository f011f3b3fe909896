#include "engine/host/allocator.h"

#include <array>
#include <cstdlib>
#include <memory>

#ifdef VX_MIMALLOC
#include <mimalloc.h>
#endif

namespace engine::host {

std::string AllocatorName() {
#ifdef VX_MIMALLOC
    const int v = mi_version();  // major * 100 + minor * 10 + patch
    return "mimalloc " + std::to_string(v / 100) + "." + std::to_string(v / 10 % 10) + "." +
           std::to_string(v % 10);
#else
    return "system";
#endif
}

bool AllocatorInPlace() {
#ifdef VX_MIMALLOC
    // Each form on its own: a library may replace one and not another. The containers use the plain one.
    void* block = std::malloc(16);
    const auto object = std::make_unique<std::array<char, 16>>();
    const auto array = std::make_unique<char[]>(16);
    const bool inPlace = mi_is_in_heap_region(block) && mi_is_in_heap_region(object.get()) &&
                         mi_is_in_heap_region(array.get());
    std::free(block);
    return inPlace;
#else
    return true;
#endif
}

}  // namespace engine::host
