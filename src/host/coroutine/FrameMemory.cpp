#include "host/coroutine/FrameMemory.h"

#include <array>
#include <new>
#include <vector>

namespace host {
namespace {

constexpr std::size_t kClass = 64;           // bytes a size class spans
constexpr std::size_t kClasses = 32;         // up to 2 KiB; larger frames go to the heap
constexpr std::size_t kKeptPerClass = 512;   // more than a crowded battle has running at once

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuse = false;
#else
constexpr bool kReuse = true;
#endif

struct Kept {
    std::array<std::vector<void*>, kClasses> free;
    ~Kept() {
        for (auto& list : free)
            for (void* block : list) ::operator delete(block);
    }
};

Kept& Lists() {
    thread_local Kept kept;
    return kept;
}

std::size_t ClassOf(std::size_t size) { return (size + kClass - 1) / kClass; }

}  // namespace

void* FrameMemory::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kReuse || c == 0 || c > kClasses) return ::operator new(size);
    std::vector<void*>& list = Lists().free[c - 1];
    if (list.empty()) return ::operator new(c * kClass);
    void* block = list.back();
    list.pop_back();
    return block;
}

void FrameMemory::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t c = ClassOf(size);
    if (!kReuse || c == 0 || c > kClasses) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& list = Lists().free[c - 1];
    if (list.size() >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    // Reserved whole at once, so that keeping a block never allocates after the first.
    if (list.capacity() < kKeptPerClass) {
        try {
            list.reserve(kKeptPerClass);
        } catch (...) {
            ::operator delete(block);
            return;
        }
    }
    list.push_back(block);
}

}  // namespace host
