#include "engine/core/BlockPool.h"

#include <new>
#include <utility>

namespace eng {

namespace {

constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kPooledClasses = 32;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolBlocks = false;
#else
constexpr bool kPoolBlocks = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// One set of lists per thread, so that any thread stays safe; handed back at its end.
struct Pool {
    FreeBlock* free[kPooledClasses] = {};
    ~Pool() {
        for (FreeBlock*& head : free)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};
thread_local Pool t_pool;

std::size_t BlockClass(std::size_t size) { return (size + kBlockStep - 1) / kBlockStep; }

}  // namespace

void* PoolAllocate(std::size_t size) {
    const std::size_t cls = BlockClass(size);
    if (!kPoolBlocks || cls >= kPooledClasses) return ::operator new(size);
    if (FreeBlock* block = t_pool.free[cls]) {
        t_pool.free[cls] = block->next;
        return block;
    }
    return ::operator new(cls* kBlockStep);
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t cls = BlockClass(size);
    if (!kPoolBlocks || cls >= kPooledClasses) return ::operator delete(block);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = t_pool.free[cls];
    t_pool.free[cls] = freed;
}

}  // namespace eng
