#pragma once

#include <cstddef>

namespace host {

// Memory for coroutine frames and their scheduler records, reused once freed: a shot or a
// strike started every frame then allocates nothing in a steady state. Blocks are kept per
// thread in size classes and given back when the thread ends; a sanitizer build passes every
// request straight to the heap, so that it still sees each use after free.
class FrameMemory {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

// An allocator over FrameMemory, for std::allocate_shared.
template <class T>
struct FrameAllocator {
    using value_type = T;
    FrameAllocator() = default;
    template <class U>
    FrameAllocator(const FrameAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(FrameMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FrameMemory::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const FrameAllocator<U>&) const noexcept { return true; }
};

}  // namespace host
