#include "engine/core/BlockPool.h"

#include <new>
#include <utility>

namespace eng {

namespace {

constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kPooledClasses = 32;
// A class's first request, and each one that finds it empty, takes this much from the heap at
// once and cuts it into blocks: a game's first shapes and boxes then cost one heap request per
// slab, not one per object, component and token, each down the heap's slow path.
constexpr std::size_t kSlabBytes = 8 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolBlocks = false;
#else
constexpr bool kPoolBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    Slab* next;
};
// Slabs and their blocks start on a cache line: an object's fields that are read together then
// share as few lines as its layout allows.
constexpr std::align_val_t kSlabAlignment{64};
constexpr std::size_t kSlabHeader = 64;
static_assert(sizeof(Slab) <= kSlabHeader && kSlabHeader % kBlockStep == 0);

// One set of lists per thread, so that any thread stays safe; handed back at its end when no block
// of it is still out (one that is stays valid).
struct Pool {
    FreeBlock* free[kPooledClasses] = {};
    Slab* slabs = nullptr;
    // Blocks handed out less those freed here: a block freed on another thread than its own
    // leaves both counts off zero, and both threads' slabs are kept.
    std::ptrdiff_t out = 0;
    ~Pool() {
        if (out != 0) return;
        while (slabs) ::operator delete(std::exchange(slabs, slabs->next), kSlabAlignment);
    }
    void Refill(std::size_t cls) {
        const std::size_t block = cls * kBlockStep;
        const std::size_t count = block < kSlabBytes ? kSlabBytes / block : 1;
        auto* slab = static_cast<Slab*>(::operator new(kSlabHeader + count * block, kSlabAlignment));
        slab->next = slabs;
        slabs = slab;
        // Handed out from the slab's start on, as a run of requests would have them.
        char* first = reinterpret_cast<char*>(slab) + kSlabHeader;
        for (std::size_t i = count; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(first + i * block);
            b->next = free[cls];
            free[cls] = b;
        }
    }
};
thread_local Pool t_pool;

std::size_t BlockClass(std::size_t size) { return size == 0 ? 1 : (size + kBlockStep - 1) / kBlockStep; }

}  // namespace

void* PoolAllocate(std::size_t size) {
    const std::size_t cls = BlockClass(size);
    if (!kPoolBlocks || cls >= kPooledClasses) return ::operator new(size);
    Pool& pool = t_pool;
    if (!pool.free[cls]) pool.Refill(cls);
    FreeBlock* block = pool.free[cls];
    pool.free[cls] = block->next;
    ++pool.out;
    return block;
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t cls = BlockClass(size);
    if (!kPoolBlocks || cls >= kPooledClasses) return ::operator delete(block);
    Pool& pool = t_pool;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[cls];
    pool.free[cls] = freed;
    --pool.out;
}

}  // namespace eng
