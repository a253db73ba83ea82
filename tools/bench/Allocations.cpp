#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// A driver's own threads allocate too, and are no part of a frame.
thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t Furrow::Bench::AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
