#include "engine/core/HeapWarmup.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define CRATELUNE_WARM_HEAP 1
#endif

namespace eng {

void WarmHeap(std::size_t bytes) {
#ifdef CRATELUNE_WARM_HEAP
    static std::size_t warmed = 0;
    if (bytes <= warmed) return;
    warmed = bytes;
    // A trim leaves this much at the top of the heap, so the pages touched below stay.
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    // In pieces under the size the heap maps on its own, so that they come from the heap's top.
    constexpr std::size_t kPiece = 32 * 1024;
    std::vector<void*> pieces;
    pieces.reserve(bytes / kPiece + 1);
    for (std::size_t done = 0; done < bytes; done += kPiece) {
        void* p = std::malloc(kPiece);
        if (!p) break;
        std::memset(p, 0, kPiece);
        pieces.push_back(p);
    }
    for (void* p : pieces) std::free(p);
#else
    (void)bytes;
#endif
}

}  // namespace eng
