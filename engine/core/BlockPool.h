#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// Per-size free lists for what play makes and drops all the time (routine frames, objects,
// components, lifetime tokens): a freed block is handed to the next request of its size class,
// warm and at once, instead of going through the heap's slow paths. Blocks are in steps of 64
// bytes up to 2 KB, taken from the heap a slab of several at a time; larger ones go to the heap.
// Under AddressSanitizer every block goes to the heap, where a use after free is caught.
void* PoolAllocate(std::size_t size);
// `size` is the one PoolAllocate was given.
void PoolFree(void* block, std::size_t size) noexcept;

// The pool as a standard allocator (for std::allocate_shared).
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

// A list whose storage comes from the pool: for the small lists every object has.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

}  // namespace eng
