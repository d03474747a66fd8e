#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

// The benchmarks replace the global allocation functions to count what a measured step allocates.
// Each thread counts its own: a shared atomic count would add a locked instruction to every
// allocation, which the game's own program does not make, to every frame timed here.
namespace {
thread_local long allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

long AllocationsSoFar() { return allocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
