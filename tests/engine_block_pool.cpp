/*
 * Checks that a freed block comes back for the next request of its size class and that blocks held
 * at the same time have different addresses. Each block is returned with the same size it was
 * asked for.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/BlockPool.h"

namespace eng {
namespace {

struct PoolCase {
    const char* name;
    std::size_t freed, asked;
    bool reused;
};

// A freed block serves the next request of its size class, and only that.
class BlockPoolReuse : public ::testing::TestWithParam<PoolCase> {};

TEST_P(BlockPoolReuse, AFreedBlockServesTheNextRequestOfItsClass) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "every block goes to the heap under AddressSanitizer";
#endif
    const PoolCase& c = GetParam();
    void* freed = PoolAllocate(c.freed);
    PoolFree(freed, c.freed);
    void* next = PoolAllocate(c.asked);
    // Only the two addresses are compared; the freed block is not read.
    EXPECT_EQ(next == freed, c.reused);
    PoolFree(next, c.asked);
}

// 33 and 64 bytes share a class, so a block freed at 33 is handed out for 64. 65 belongs to
// another class and must get a different block.
INSTANTIATE_TEST_SUITE_P(BlockPool, BlockPoolReuse,
                         ::testing::Values(PoolCase{"SameSize", 40, 40, true}, PoolCase{"SameClass", 33, 64, true},
                                           PoolCase{"NextClass", 64, 65, false},
                                           PoolCase{"LargestClass", 1984, 1984, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockPool, BlocksTakenTogetherAreDistinctAndWritable) {
    constexpr int kBlocks = 8;
    unsigned char* blocks[kBlocks];
    for (auto*& b : blocks) {
        b = static_cast<unsigned char*>(PoolAllocate(100));
        for (int i = 0; i < 100; ++i) b[i] = static_cast<unsigned char>(i);
    }
    for (int i = 0; i < kBlocks; ++i)
        for (int j = i + 1; j < kBlocks; ++j) EXPECT_NE(blocks[i], blocks[j]);
    for (auto* b : blocks) PoolFree(b, 100);
}

}  // namespace
}  // namespace eng
