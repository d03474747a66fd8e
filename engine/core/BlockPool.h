#pragma once
#include <cstddef>
#include <new>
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

// Class-wide operators that take the class's instances from the pool. The pool's blocks are only
// as aligned as the heap's plain ones, so an over-aligned class gets aligned blocks from the heap.
struct PoolAllocated {
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size) noexcept { PoolFree(p, size); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }
};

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
