#pragma once

#include <cstdint>

// Heap allocations made by this benchmark binary so far (a counting operator new).
std::uint64_t AllocationCount();
